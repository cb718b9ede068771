/*
 * Checks the numbers a hero starts with and how later changes reach the bars. Make combines three
 * sets of data on the field: base values, increments per level and the levels bought in the shop,
 * so the tests fill these in first. Changes are then followed through the controller's static
 * events, which the HP and XP bars listen to; because the events and Instance are static, one test
 * also checks that nothing of an earlier scene lingers in them.
 */
#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/profile/UpgradeContentReader.h"
#include "unit/hero/HeroField.h"

namespace wg {
namespace {

using test::EventCount;
using test::HeroField;

TEST(HeroStats, WithoutUpgradesTheShippedBaseValuesApply) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    const auto base = UpgradeContentReader::FindHeroData(*content);
    const auto upgrades = UpgradeContentReader::FindUpgradePerLevel(*content);
    // Either lookup can come back empty, and both are dereferenced below.
    ASSERT_TRUE(base && upgrades);

    HeroField field;
    field.heroData = *base;
    field.upgrades = *upgrades;
    PlayerMoveController& hero = field.Make();

    EXPECT_FLOAT_EQ(hero._maxHealth, base->heroMaxHealth);
    EXPECT_FLOAT_EQ(hero._curHealth, hero._maxHealth);
    EXPECT_FLOAT_EQ(hero._regeneration, base->heroRegenerate);
    EXPECT_FLOAT_EQ(hero._moveSpeed, base->heroSpeed);
    EXPECT_FLOAT_EQ(hero._defence, base->heroDefence);
    EXPECT_FLOAT_EQ(hero._coinCollectMultiplier, base->heroMultiplyCoinCollect);
    EXPECT_FLOAT_EQ(hero._xpCollectMultiplier, base->heroMultiplyXpReceived);
    // From here on the start values are compared with fixed numbers, not with the loaded content.
    EXPECT_FLOAT_EQ(hero._critChance, 0.1f);
    EXPECT_FLOAT_EQ(hero._vamp, 0.0f);
    EXPECT_FLOAT_EQ(hero._level, 1.0f);
    EXPECT_FLOAT_EQ(hero._curXP, 0.0f);
    EXPECT_FLOAT_EQ(hero._maxXP, 50.0f);
    EXPECT_TRUE(hero.allowRegen);
    EXPECT_EQ(PlayerMoveController::Instance, &hero);
    // The bars show the fresh hero.
    EXPECT_FLOAT_EQ(field.hpSlider->_maxHealth, base->heroMaxHealth);
    EXPECT_EQ(field.xpLabel->text, "1");
}

// Maximum health grows by adding: base + level × increment. The other stats are multiplied: from
// level 1 on, ((level - 1) × increment + basicModifier) × base.
TEST(HeroStats, EachStatTakesItsOwnBaseIncrementAndLevel) {
    HeroField field;
    field.heroData = HeroData{.heroMaxHealth = 100,
                              .heroRegenerate = 0.3f,
                              .heroSpeed = 2,
                              .heroDefence = 0.1f,
                              .heroMultiplyCoinCollect = 1,
                              .heroMultiplyXpReceived = 3};
    field.upgrades = UpgradePerLevel{.MaxHealth = 20.0f,
                                     .Regenerate = 1.0f,
                                     .Speed = 0.1f,
                                     .Defence = 0.1f,
                                     .MultiplyCoinCollect = 0.1f,
                                     .MultiplyXpReceived = 0.1f,
                                     .basicModifier = 1.1f};
    // Distinct levels, so a stat read from another's source shows.
    field.shopData = ShopData{.heroMaxHealthLevel = 2,
                              .heroRegenerateLevel = 0,
                              .heroSpeedLevel = 1,
                              .heroDefenceLevel = 3,
                              .heroMultiplyCoinCollectLevel = 4,
                              .heroMultiplyXpReceivedLevel = 5};
    PlayerMoveController& hero = field.Make();

    EXPECT_FLOAT_EQ(hero._maxHealth, 140.0f);  // 100 + 2 × 20
    EXPECT_FLOAT_EQ(hero._curHealth, 140.0f);
    // Level 0 is a case of its own: the formula for higher levels would give (-1 × 1 + 1.1) × 0.3
    // = 0.03.
    EXPECT_FLOAT_EQ(hero._regeneration, 0.3f);           // level 0: the base
    EXPECT_FLOAT_EQ(hero._moveSpeed, 2.2f);              // level 1: 1.1 × base
    EXPECT_FLOAT_EQ(hero._defence, 0.13f);               // (2 × 0.1 + 1.1) × 0.1
    EXPECT_FLOAT_EQ(hero._coinCollectMultiplier, 1.4f);  // (3 × 0.1 + 1.1) × 1
    EXPECT_FLOAT_EQ(hero._xpCollectMultiplier, 4.5f);    // (4 × 0.1 + 1.1) × 3
}

TEST(HeroStats, ChangeMaxHealthRaisesTheMaximumOnlyAndTellsTheBar) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    // Counts from here on, so events raised while the hero was being made are left out.
    EventCount health(PlayerMoveController::healthChange);

    hero.ChangeMaxHealth(20);
    EXPECT_FLOAT_EQ(hero._maxHealth, 120.0f);
    EXPECT_FLOAT_EQ(hero._curHealth, 100.0f);
    EXPECT_EQ(health.count, 1);
    EXPECT_FLOAT_EQ(field.hpSlider->_maxHealth, 120.0f);
    EXPECT_FLOAT_EQ(field.hpSlider->_curHealth, 100.0f);
}

TEST(HeroStats, MaxLevelRaisesItsEventEveryCallAndTheFlagStays) {
    HeroField field;
    PlayerMoveController& hero = field.Make();
    EventCount maxed(PlayerMoveController::getMaxLevel);

    // A second call is not held back by the flag already being set.
    hero.MaxLevel();
    hero.MaxLevel();
    EXPECT_EQ(maxed.count, 2);
    EXPECT_TRUE(hero.maxLevel);
    EXPECT_EQ(field.xpLabel->text, "MAX");
}

TEST(HeroStats, ListenersOfAnEarlierMatchAreSkippedAndItsHeroIsForgotten) {
    {
        // The inner scope destroys the first field, and with it that hero and his bars, before the
        // next is made.
        HeroField earlier;
        earlier.Make();
    }
    // The bars and the hero of that scene are gone; raising the events from
    // the next one must not reach them.
    EXPECT_EQ(PlayerMoveController::Instance, nullptr);
    EXPECT_EQ(XPSpawner::Instance, nullptr);

    HeroField next;
    PlayerMoveController& hero = next.Make();
    // One listener each: the new scene's own bar. A count of 2 would mean the earlier bar was
    // still registered.
    EXPECT_EQ(PlayerMoveController::xpChange.listenerCount(), 1u);
    EXPECT_EQ(PlayerMoveController::healthChange.listenerCount(), 1u);
    PlayerMoveControllerAccess::GetXP(hero);
    EXPECT_FLOAT_EQ(next.xpSlider->_curXP, 15.0f);
}

}  // namespace
}  // namespace wg
