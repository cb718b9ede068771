/*
 * Checks what passive items add to the hero's own stats and to the static Modifiers that weapons
 * read. Passive() and Rows() build an item entry with one table row per level, and TakeTimes()
 * takes it up to the level wanted, each level adding its row once. Most columns are percentages,
 * so 10 means 0.1, while health and regeneration are added as they stand. The later tests cover
 * the limits: switching a level off and on, bonuses past their bounds, and a missing table.
 */
#include <gtest/gtest.h>

#include "game/profile/HeroData.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/PassivesParent.h"
#include "game/weapons/WeaponMelee.h"
#include "unit/weapons/ArsenalFixture.h"

namespace wg {
namespace {

using test::ArsenalFixture;
using json = nlohmann::json;

struct PassiveItemsTest : ::testing::Test, ArsenalFixture {
    PassiveItemsTest() {
        // The fixture's constructor has already run as a base, so the hero exists here. Known
        // starting stats let the tests expect plain numbers.
        hero->_maxHealth = hero->_curHealth = 100.0f;
        hero->_moveSpeed = 3.0f;
    }
    // A passive item whose three rows are `rows`.
    static json Passive(const std::string& id, const json& rows) {
        // The level entries hold only sound and card values; the bonuses come from passiveTable,
        // so three identical levels do no harm.
        json level = {
            {"sound", "powerup"}, {"name", id}, {"descr", "A___card"}, {"image", "heart"}, {"level", 1}};
        return {{"id", id},
                {"kind", "passive"},
                {"color", {1.0, 0.5, 0.5}},
                {"passiveTable", rows},
                {"levels", {level, level, level}}};
    }
    // The innermost pair becomes an object and the outer list an array: Rows("addedVamp", 3) is
    // three rows of {"addedVamp": 3}.
    static json Rows(const char* column, float each) {
        return {{{column, each}}, {{column, each}}, {{column, each}}};
    }
    // Takes the item `times` times (its first level included).
    WeaponTypeParent* TakeTimes(const json& entry, int times) {
        WeaponTypeParent* type = Take(entry);
        // Take() has already taken the first level, so the loop starts at 1: three times means
        // Take() and two upgrades.
        for (int i = 1; i < times; ++i) type->Upgrade();
        return type;
    }
};

TEST_F(PassiveItemsTest, AttackSpeedRowsShortenEveryWeaponsPeriodLevelByLevel) {
    WeaponTypeParent* sword = Copy(Prototype(Kind("sword", "melee")));
    sword->Upgrade();
    auto* melee = sword->level1->GetComponent<WeaponMelee>();
    melee->frequency = 2.0f;
    WeaponTypeParent* haste = Take(Passive("haste", Rows("multiplyAttackSpeed", 10)));
    EXPECT_FLOAT_EQ(Modifiers::multiplAttackSpeed, 0.9f);
    EXPECT_FLOAT_EQ(melee->EffectivePeriod(), 1.8f);
    haste->Upgrade();
    haste->Upgrade();
    // Levels subtract from the multiplier instead of compounding: 1 - 3 x 0.1 = 0.7, not 0.9
    // cubed, 0.729. The sword was taken before the item, so its period has to follow the
    // multiplier as it stands when asked: 2 x 0.7 = 1.4 s.
    EXPECT_FLOAT_EQ(Modifiers::multiplAttackSpeed, 0.7f);
    EXPECT_FLOAT_EQ(melee->EffectivePeriod(), 1.4f);
}

TEST_F(PassiveItemsTest, EachBonusGoesWhereItBelongsOncePerLevelTaken) {
    struct Case {
        const char* column;
        float each;
        int times;
        // A function per case, since some results sit on the hero and others in statics.
        std::function<float(const PassiveItemsTest&)> read;
        float expected;
    };
    // Expected values start from what the loop below sets: crit from 0.1, so one 5 gives 0.15; the
    // multipliers from 1, so three tens give 1.3; defence from 0, so two fives give 0.1. Health
    // raises the maximum and leaves the current value at 100.
    const Case cases[] = {
        // Speed bonuses compound: 1.1 x 1.1.
        {"multiplSpeed", 10, 2, [](const auto& t) { return t.hero->_moveSpeed; }, 3.0f * 1.21f},
        {"addedHealth", 20, 1, [](const auto& t) { return t.hero->_maxHealth; }, 120.0f},
        {"addedHealth", 20, 1, [](const auto& t) { return t.hero->_curHealth; }, 100.0f},
        {"addedRegenerate", 0.5f, 3, [](const auto& t) { return t.hero->_regeneration; }, 1.5f},
        {"addedDefence", 5, 2, [](const auto& t) { return t.hero->_defence; }, 0.1f},
        {"addedVamp", 3, 2, [](const auto& t) { return t.hero->_vamp; }, 0.06f},
        {"addedCrit", 5, 1, [](const auto&) { return PlayerMoveController::Instance->_critChance; }, 0.15f},
        {"multiplDamage", 10, 3, [](const auto&) { return Modifiers::multiplDamage; }, 1.3f},
        {"multiplHitForce", 20, 1, [](const auto&) { return Modifiers::multiplHitForce; }, 1.2f},
        {"multiplHitForceUp", 10, 2, [](const auto&) { return Modifiers::multiplHitForceUp; }, 1.2f},
        {"multiplRotation", 15, 2, [](const auto&) { return Modifiers::multiplRotation; }, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " x" + std::to_string(c.times));
        // Stats and modifiers are set anew for each case, so the bonuses of one never reach the
        // next; destroying the item is not relied on to take them back.
        hero->_maxHealth = hero->_curHealth = 100.0f;
        hero->_moveSpeed = 3.0f;
        hero->_regeneration = hero->_defence = hero->_vamp = 0.0f;
        hero->_critChance = 0.1f;
        Modifiers::Reset();
        WeaponTypeParent* type = TakeTimes(Passive("item", Rows(c.column, c.each)), c.times);
        EXPECT_NEAR(c.read(*this), c.expected, 1e-5f);
        runner.runtime().DestroyImmediate(&type->gameObject());
    }
}

TEST_F(PassiveItemsTest, TwoDamageItemsAddUpRatherThanCompound) {
    Take(Passive("might", Rows("multiplDamage", 10)));
    Take(Passive("fury", Rows("multiplDamage", 10)));
    // 1 + 0.1 + 0.1, where compounding would give 1.21.
    EXPECT_FLOAT_EQ(Modifiers::multiplDamage, 1.2f);
}

TEST_F(PassiveItemsTest, ARevivalAddsNothingMore) {
    GameObject* holder = runner.runtime().CreateObject("WeaponsManager");
    json rows = {{{"addedHealth", 20}, {"multiplDamage", 10}, {"multiplSpeed", 10}},
                 {{"addedHealth", 20}},
                 {{"addedHealth", 20}}};
    WeaponTypeParent* type = Take(Passive("vitality", rows), holder);
    ASSERT_FLOAT_EQ(hero->_maxHealth, 120.0f);
    auto* level = type->level1->GetComponent<PassivesParent>();
    EXPECT_TRUE(level->applied());
    // Each round switches the level off and on with a frame after each, giving enabling code its
    // chance to run. Were the first row added again every time, the maximum would climb to 180.
    for (int death = 0; death < 3; ++death) {
        holder->SetActive(false);
        runner.Frames(1);
        holder->SetActive(true);
        runner.Frames(1);
    }
    EXPECT_FLOAT_EQ(hero->_maxHealth, 120.0f);
    EXPECT_FLOAT_EQ(Modifiers::multiplDamage, 1.1f);
    EXPECT_FLOAT_EQ(hero->_moveSpeed, 3.3f);
    type->Upgrade();  // a level taken does add its own
    EXPECT_FLOAT_EQ(hero->_maxHealth, 140.0f);
}

TEST_F(PassiveItemsTest, AttackSpeedHasAFloorAndNoPeriodReachesZero) {
    WeaponTypeParent* sword = Copy(Prototype(Kind("sword", "melee")));
    sword->Upgrade();
    auto* melee = sword->level1->GetComponent<WeaponMelee>();
    // Bonuses that would take the multiplier to 0 and below.
    for (const char* id : {"haste", "quickening", "warp"})
        TakeTimes(Passive(id, Rows("multiplyAttackSpeed", 40)), 3);
    // Nine levels of 40 percent would take the multiplier to 1 - 3.6 = -2.6 without the floor.
    EXPECT_FLOAT_EQ(Modifiers::multiplAttackSpeed, Modifiers::kLeastAttackSpeed);
    EXPECT_GT(melee->EffectivePeriod(), 0.0f);
    // A level table that takes the period itself to 0 or below.
    for (float frequency : {0.0f, -1.0f, 0.01f}) {
        melee->frequency = frequency;
        EXPECT_FLOAT_EQ(melee->EffectivePeriod(), WeaponParent::kShortestPeriod) << frequency;
    }
}

TEST_F(PassiveItemsTest, DefenceStaysBelowOneSoAHitNeverHeals) {
    hero->_defence = 0.5f;
    for (const char* id : {"leather", "chain", "plate"}) TakeTimes(Passive(id, Rows("addedDefence", 30)), 3);
    // 0.5 plus nine times 0.3 would be 3.2 without the cap.
    EXPECT_FLOAT_EQ(hero->_defence, PassivesParent::kMostDefence);
    EXPECT_LT(hero->_defence, 1.0f);
    // Half health leaves room both ways: at full health, a hit that healed might not show as a
    // gain.
    hero->_curHealth = 50.0f;
    hero->GetHit(glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, 20.0f);
    EXPECT_LT(hero->_curHealth, 50.0f);
}

TEST_F(PassiveItemsTest, ALevelObjectWithoutItsTableAddsNothingAndKeepsPlaying) {
    WeaponTypeParent* type = Copy(Prototype(Read(Passive("empty", Rows("addedHealth", 20)))));
    // The table is removed before Upgrade() activates the level, which is why Take(), doing both
    // at once, is not used here.
    type->level1->GetComponent<PassivesParent>()->passivesItemSO = nullptr;
    type->Upgrade();
    runner.Frames(2);
    EXPECT_FLOAT_EQ(hero->_maxHealth, 100.0f);
    // The level counts as applied even though it had nothing to add.
    EXPECT_TRUE(type->level1->GetComponent<PassivesParent>()->applied());
}

}  // namespace
}  // namespace wg
