#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/menu/ShopController.h"
#include "game/profile/UpgradeContentReader.h"
#include "game/weapons/WeaponParent.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

// What the shop's texts promise a level adds: an amount, or a share of the stat's base.
struct Promise {
    const char* title;
    float amount;
    bool share;
    std::function<float(const PlayerMoveController&, const WeaponParent&)> stat;
};

// With the shipped records, every level of every upgrade, the first included, adds to
// the hero's or his weapons' stat exactly what the shop says: 20 health, 0.3 HP a
// second, 10% of the base. The stats are read from a hero and a weapon as a match makes
// them.
TEST(UpgradePromises, EveryLevelAddsWhatTheShopSays) {
    using H = const PlayerMoveController&;
    using W = const WeaponParent&;
    const Promise promises[] = {
        {"HEALTH", 20.0f, false, [](H h, W) { return h._maxHealth; }},
        {"REGENERATION", 0.3f, false, [](H h, W) { return h._regeneration; }},
        {"MOVE SPEED", 0.1f, true, [](H h, W) { return h._moveSpeed; }},
        {"ARMOR", 0.1f, true, [](H h, W) { return h._defence; }},
        {"DAMAGE", 0.1f, true, [](H, W w) { return w.weapDamageModif; }},
        // The weapons' period is divided by it: their rate grows by the same share.
        {"ATTACK SPEED", 0.1f, true, [](H, W w) { return w.weapAttackSpeedModif; }},
        {"ROTATION", 0.1f, true, [](H, W w) { return w.weapMultiplRotationModif; }},
        {"HIT FORCE", 0.1f, true, [](H, W w) { return w.hitForceModif; }},
        {"EXPERIENCE", 0.1f, true, [](H h, W) { return h._xpCollectMultiplier; }},
        {"COINS", 0.1f, true, [](H h, W) { return h._coinCollectMultiplier; }},
    };
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    const HeroData heroData = *UpgradeContentReader::FindHeroData(*content);
    const UpgradePerLevel upgrades = *UpgradeContentReader::FindUpgradePerLevel(*content);
    const ShopController maxima;
    ASSERT_EQ(ShopController::Rows().size(), std::size(promises));

    int top = 0;
    for (const ShopController::Row& row : ShopController::Rows()) top = std::max(top, maxima.MaxLevel(row));
    std::vector<std::vector<float>> stats(std::size(promises));
    for (int level = 0; level <= top; ++level) {
        test::HeroField field;
        field.heroData = heroData;
        field.upgrades = upgrades;
        for (const ShopController::Row& row : ShopController::Rows())
            field.shopData.*row.level = std::min(level, maxima.MaxLevel(row));
        const PlayerMoveController& hero = field.Make();
        const WeaponParent& weapon =
            *field.runner.runtime().CreateObject("Weapon")->AddComponent<WeaponParent>();
        for (std::size_t i = 0; i < std::size(promises); ++i)
            stats[i].push_back(promises[i].stat(hero, weapon));
    }
    for (std::size_t i = 0; i < std::size(promises); ++i) {
        const Promise& p = promises[i];
        const ShopController::Row& row = ShopController::Rows()[i];
        ASSERT_EQ(std::string(row.title), p.title);
        const float base = stats[i][0];
        const float gain = p.share ? p.amount * base : p.amount;
        ASSERT_GT(gain, 0.0f) << p.title << ": a level must add something";
        for (int level = 1; level <= maxima.MaxLevel(row); ++level)
            EXPECT_NEAR(stats[i][level] - stats[i][level - 1], gain, 1e-4f * std::max(1.0f, base))
                << p.title << " level " << level;
    }
}

}  // namespace
}  // namespace wg
