/*
 * Drives one copied weapon type by itself, with no manager around it. The fixture makes a
 * prototype and copies it, and the tests push the copy through Upgrade, ReturnInfo or SetAsBase.
 * The level counter, the three level objects and curInfo have to move in step, up to the third
 * level.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/weapons/WeaponParent.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using test::WeaponFixture;

struct WeaponTypeParentTest : ::testing::Test, WeaponFixture {};

TEST_F(WeaponTypeParentTest, ACopyStartsUnownedWithItsLevelsOff) {
    auto* type = Copy(Prototype(Kind("axe", "axe")));
    EXPECT_EQ(type->_level, 0);
    EXPECT_FALSE(type->isBaseWeapon);
    for (GameObject* level : {type->level1, type->level2, type->level3}) EXPECT_FALSE(level->activeSelf());
    EXPECT_EQ(type->gameObject().GetChild(0), type->level1);
    EXPECT_EQ(type->gameObject().GetChild(2), type->level3);
}

TEST_F(WeaponTypeParentTest, UpgradesStepThroughTheLevelsAndAFourthChangesNothing) {
    auto* type = Copy(Prototype(Kind("axe", "axe")));
    LogCapture log;
    GameObject* levels[] = {type->level1, type->level2, type->level3};
    for (int taken = 1; taken <= 3; ++taken) {
        type->Upgrade();
        EXPECT_EQ(type->_level, taken);
        EXPECT_EQ(type->curInfo.Name, "axe " + std::to_string(taken));
        // The array counts from 0 and levels from 1: after two upgrades only levels[1], which is
        // level2, is on, so each step also switches the previous level off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(levels[i]->activeSelf(), i == taken - 1) << "after " << taken;
    }
    EXPECT_EQ(log.Count("3"), 1);
    // Held by value, so the fourth call is checked against the record as the third left it.
    const WeaponInfo info = type->curInfo;
    type->Upgrade();
    EXPECT_EQ(type->_level, 3);
    EXPECT_TRUE(type->level3->activeSelf());
    EXPECT_EQ(type->curInfo.Name, info.Name);
    EXPECT_EQ(log.Count("3"), 1);
}

TEST_F(WeaponTypeParentTest, ReturnInfoDescribesTheNextLevel) {
    auto* type = Copy(Prototype(Kind("axe", "axe")));
    // Zeroed first, so the 2 read back below must have been written by ReturnInfo. With _level at
    // 1 the next level's record is weaponsLevels[1].
    type->weaponsLevels[1].Level = 0;
    type->Upgrade();
    const WeaponInfo next = type->ReturnInfo();
    EXPECT_EQ(next.Name, "axe 2");
    EXPECT_EQ(next.Level, 2);
    EXPECT_EQ(type->weaponsLevels[1].Level, 2);  // written into the record too
    EXPECT_EQ(type->_level, 1);                  // asking does not take it
}

TEST_F(WeaponTypeParentTest, SetAsBaseOwnsItAtLevelOne) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->SetAsBase();
    EXPECT_TRUE(type->isBaseWeapon);
    EXPECT_EQ(type->_level, 1);
    EXPECT_TRUE(type->level1->activeInHierarchy());
}

}  // namespace
}  // namespace wg
