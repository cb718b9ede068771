/*
 * Checks how the stored hero number picks a starting weapon and how that weapon gets into the list
 * of available ones. One catalog serves all the cases, so additions to its list pile up, while
 * each case gets a new runner and hero. The case without a stored number must come first, because
 * the setting stays once written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/HeadlessRunner.h"
#include "engine/storage/Settings.h"
#include "game/content/ContentLoader.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/StartingWeapon.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"
#include "support/DataFolderScope.h"

namespace wg {
namespace {

TEST(StartingWeapon, TheChosenHerosWeaponIsListedOnceAndBecomesTheStartingWeapon) {
    test::DataFolderScope data;
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    // A catalog of its own, so the list starts as the designers wrote it.
    WeaponCatalog catalog(*content);
    // A reference, so it shows what Choose adds; `designed` is a copy that keeps the state before.
    auto& available = catalog.weaponsList().availableWeapons;
    const auto designed = available;
    ASSERT_GE(catalog.heroWeapons().size(), 3u);

    struct Case {
        bool stored;
        int hero;
        int expectHero;
    };
    // Hero 2 comes twice to show that a second choice adds no duplicate. 99 and -1 are out of
    // range and fall back to hero 0.
    for (const Case c :
         {Case{false, 0, 0}, Case{true, 2, 2}, Case{true, 2, 2}, Case{true, 99, 0}, Case{true, -1, 0}}) {
        if (c.stored) Settings::SetInt("hero", c.hero);
        HeadlessRunner runner;
        auto* hero = runner.runtime().CreateObject("Player")->AddComponent<PlayerMoveController>();
        WeaponTypeParent* chosen = StartingWeapon::Choose(*hero, catalog);
        WeaponTypeParent* expected = catalog.heroWeapons()[static_cast<size_t>(c.expectHero)];
        EXPECT_EQ(chosen, expected) << c.hero;
        EXPECT_EQ(hero->_baseWeapon, expected) << c.hero;
        EXPECT_EQ(std::count(available.begin(), available.end(), expected), 1) << c.hero;
    }
    // Only weapons missing from the designers' list were added.
    EXPECT_TRUE(std::equal(designed.begin(), designed.end(), available.begin()));
}

}  // namespace
}  // namespace wg
