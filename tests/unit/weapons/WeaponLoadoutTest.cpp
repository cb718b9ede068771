/*
 * Starts a battle with a given set of weapons and checks what the manager then owns and still
 * offers. The loadout is set first, then the scene builder makes the manager, and the results are
 * read after one frame. A second test checks the message for a weapon id that the content lacks.
 */
#include <gtest/gtest.h>

#include "game/content/ContentLoader.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/WeaponLoadout.h"
#include "game/weapons/WeaponsList.h"
#include "game/weapons/WeaponsManager.h"
#include "game/weapons/WeaponsSceneBuilder.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using test::WeaponFixture;

struct WeaponLoadoutTest : ::testing::Test, WeaponFixture {
    // The loadout is static and would otherwise carry over into the next test.
    ~WeaponLoadoutTest() override { WeaponLoadout::Clear(); }
};

TEST_F(WeaponLoadoutTest, ABattleWithGivenWeaponsOwnsThemAtTheirLevelsAndOffersNothingElse) {
    GameObject* heroObject = runner.runtime().CreateObject("Player");
    auto* hero = heroObject->AddComponent<PlayerMoveController>();
    WeaponsList list;
    for (const char* id : {"sword", "axe", "shield", "bow"}) {
        list.allWeapons.push_back(Prototype(Kind(id, "melee")));
        list.availableWeapons.push_back(list.allWeapons.back());
    }
    // In allWeapons but not in availableWeapons, so owning it shows that the loadout looks ids up
    // in the full list.
    WeaponTypeParent* unlisted = Prototype(Kind("magic", "melee"));
    list.allWeapons.push_back(unlisted);  // not offered by the content, named by the developer
    WeaponLoadout::Set({{"magic", 2}, {"axe", 3}});
    hero->_baseWeapon = unlisted;  // as StartingWeapon chooses it for a developer's battle

    WeaponsManager* manager = WeaponsSceneBuilder::Build(runner.runtime(), nullptr, &list);
    runner.Frames(1);
    ASSERT_EQ(manager->_copiesWeapons.size(), 1u) << "the axe at its last level left the pool";
    EXPECT_EQ(manager->_copiesWeapons[0]->id, "magic");
    ASSERT_EQ(manager->_boughtWeapons.size(), 2u);
    EXPECT_EQ(manager->_boughtWeapons[0]->id, "magic");
    EXPECT_TRUE(manager->_boughtWeapons[0]->isBaseWeapon);
    EXPECT_EQ(manager->_boughtWeapons[0]->_level, 2);
    EXPECT_EQ(manager->_boughtWeapons[1]->id, "axe");
    EXPECT_EQ(manager->_boughtWeapons[1]->_level, 3);
    // The hero was given the prototype above; by now he must point to the battle copy that the
    // manager owns.
    EXPECT_EQ(hero->_baseWeapon, manager->_boughtWeapons[0]);
    EXPECT_EQ(list.availableWeapons.size(), 4u) << "the content's list is left as it was";
}

TEST_F(WeaponLoadoutTest, AnIdTheContentDoesNotHaveIsNamedWithTheOnesItHas) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    // An empty string means that no problem was found.
    EXPECT_EQ(WeaponLoadout::Check({{"meteor", 1}, {"aura", 3}}, *content), "");
    const std::string problem = WeaponLoadout::Check({{"aura", 1}, {"bow", 1}}, *content);
    EXPECT_NE(problem.find("\"bow\" is not a weapon"), std::string::npos) << problem;
    // The known ids are expected in this order, so reordering the shipped records can break this
    // line.
    EXPECT_NE(problem.find("sword, axe, shield, meteor"), std::string::npos) << problem;
}

}  // namespace
}  // namespace wg
