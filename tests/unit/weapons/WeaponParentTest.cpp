/*
 * Checks the arithmetic behind a weapon's period, damage and forces, and which level object is
 * live. Weapons are copied from a prototype and raised with Upgrade, and modifiers are then
 * changed on the component or on the static Modifiers, which the fixture resets. Two further tests
 * cover the upgrade formula and the line breaks in card texts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/StatFormula.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponInfo.h"
#include "game/weapons/WeaponMelee.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg {
namespace {

using test::WeaponFixture;

struct WeaponParentTest : ::testing::Test, WeaponFixture {};

TEST_F(WeaponParentTest, EffectivePeriodScalesWithBothAttackSpeedFactors) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    auto* weapon = type->level1->GetComponent<WeaponParent>();
    weapon->frequency = 2.0f;
    Modifiers::multiplAttackSpeed = 0.9f;
    weapon->weapAttackSpeedModif = 1.2f;
    // The global factor multiplies and the weapon's own divides: 2.0 x 0.9 / 1.2 = 1.5. A larger
    // weapon modifier therefore means faster attacks.
    EXPECT_FLOAT_EQ(weapon->EffectivePeriod(), 1.5f);
}

TEST_F(WeaponParentTest, LevelComesFromPositionAndItsTableRowIsAddedToTheSceneValues) {
    auto data = Kind("sword", "melee");
    auto table = std::make_shared<ActiveItemSO>();
    // The rows differ tenfold, so a value from the wrong row stands out. The second column is
    // added to the period, and being negative it shortens it: 1.0 - 0.25 = 0.75 at level 2.
    table->activeItemData = {{1, 0.1f, 2, 3, 4}, {10, -0.25f, 20, 30, 40}, {100, -0.5f, 200, 300, 400}};
    data->levelTable = table;
    auto* type = Copy(Prototype(data));
    type->Upgrade();
    type->Upgrade();
    auto* second = type->level2->GetComponent<WeaponParent>();
    EXPECT_EQ(second->level, 2.0f);
    EXPECT_FLOAT_EQ(second->_damage, 15.0f);  // scene 5 + row 1's 10
    EXPECT_FLOAT_EQ(second->frequency, 0.75f);
    EXPECT_FLOAT_EQ(second->rotateSpeed, 20.0f);
    EXPECT_FLOAT_EQ(second->slowEffect, 30.0f);
    EXPECT_FLOAT_EQ(second->flySpeed, 40.0f);
    EXPECT_EQ(second->typeParent, type);
    EXPECT_EQ(second->_parent, &type->transform());

    Modifiers::multiplDamage = 1.5f;
    second->weapDamageModif = 2.0f;
    EXPECT_FLOAT_EQ(second->HitValues().damage, 15.0f * 1.5f * 2.0f);
}

TEST_F(WeaponParentTest, WithoutATableTheSceneValuesStay) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    auto* weapon = type->level1->GetComponent<WeaponParent>();
    EXPECT_FLOAT_EQ(weapon->_damage, 5.0f);
    EXPECT_FLOAT_EQ(weapon->frequency, 1.0f);
}

TEST_F(WeaponParentTest, HitValuesReadTheMultipliersAtTheMomentOfUse) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    auto* weapon = type->level1->GetComponent<WeaponParent>();
    weapon->hitForceModif = 2.0f;
    weapon->weapHitForceUpModif = 3.0f;
    // Set after the weapon was raised, so values fixed at that time would miss them. The force is
    // 2 x 1.25 x 2 = 5 and the upward force 1 x 0.5 x 3 = 1.5.
    Modifiers::multiplHitForce = 1.25f;
    Modifiers::multiplHitForceUp = 0.5f;
    const WeaponHit hit = weapon->HitValues();
    EXPECT_FLOAT_EQ(hit.force, 2.0f * 1.25f * 2.0f);
    EXPECT_FLOAT_EQ(hit.upForce, 1.0f * 0.5f * 3.0f);
}

TEST_F(WeaponParentTest, StatFormulaByBoughtLevel) {
    struct Case {
        float level, increment, basic, expected;
    };
    // Level 0 returns the base of 100. From level 1 on the factor is (level - 1) x increment +
    // basic, so level 3 gives 2 x 0.1 + 1.1 = 1.3 and at level 1 the increment has no effect.
    const Case cases[] = {
        {0, 0.5f, 1.7f, 100.0f}, {1, 0.5f, 1.1f, 110.0f}, {3, 0.1f, 1.1f, 130.0f}, {2, 0.2f, 1.1f, 130.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(StatFormula::Compute(100.0f, c.increment, c.level, c.basic), c.expected, 1e-3f)
            << "level " << c.level;
}

TEST_F(WeaponParentTest, ASwitchedOffLevelObjectStopsTicking) {
    auto* type = Copy(Prototype(Kind("sword", "melee")));
    type->Upgrade();
    auto* first = type->level1->GetComponent<WeaponParent>();
    runner.Frames(5);
    const float before = first->elapsedTime;
    EXPECT_GT(before, 0.0f);
    // Moves on to level 2 and switches the level 1 object off, which must also end its tick
    // subscription; otherwise both levels would keep attacking.
    type->Upgrade();
    runner.Frames(5);
    EXPECT_EQ(first->elapsedTime, before);
    EXPECT_EQ(Ticker::OnTick.count(), 1u);  // only the level-2 object
}

TEST(WeaponInfoText, TripleUnderscoreIsALineBreak) {
    EXPECT_EQ(WeaponInfo::ShownText("Hits hard.___Twice___"), "Hits hard.\nTwice\n");
    // Two underscores are left alone. Of four, the first three become the break and the fourth
    // remains, as the text is read from the left.
    EXPECT_EQ(WeaponInfo::ShownText("a__b____c"), "a__b\n_c");
    EXPECT_EQ(WeaponInfo::ShownText(""), "");
}

}  // namespace
}  // namespace wg
