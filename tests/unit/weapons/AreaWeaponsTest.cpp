#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/weapons/AuraSlow.h"
#include "game/weapons/WeaponAOE.h"
#include "game/weapons/WeaponAura.h"
#include "unit/weapons/ArsenalFixture.h"

namespace wg {
namespace {

using test::ArsenalFixture;
using test::TargetEnemy;
using json = nlohmann::json;

struct AreaWeaponsTest : ::testing::Test, ArsenalFixture {
    // An area strike of 2 s with 3 pulses, once a `period`.
    WeaponAOE* Strike(float period = 1.0f, GameObject* parent = nullptr) {
        auto* type =
            Take(Weapon("meteor", "area", Level(5, period, 1.5f, {{"effectDuration", 2}, {"numStrikes", 3}})),
                 parent);
        return type->level1->GetComponent<WeaponAOE>();
    }
    // An aura of radius 2 around the hero, hitting for `damage` once a second.
    WeaponTypeParent* AuraType(float slow, float damage = 5.0f, GameObject* parent = nullptr,
                               const std::string& id = "aura") {
        json level = Level(damage, 1.0f, 2.0f);
        level["slowEffect"] = slow;
        return Take(Weapon(id, "aura", level), parent);
    }
    static WeaponAura* AuraOf(WeaponTypeParent* type) {
        GameObject* levels[] = {type->level1, type->level2, type->level3};
        return levels[type->_level - 1]->GetComponent<WeaponAura>();
    }
};

TEST_F(AreaWeaponsTest, PulsesFallInTheirWindowsOfAStrike) {
    struct Case {
        float t;
        bool on;
    };
    // 2 s and 3 pulses: halves of 0.25 s; on in the second half of each pair, then the mark alone.
    const Case cases[] = {{0.0f, false},  {0.24f, false}, {0.26f, true}, {0.49f, true},  {0.51f, false},
                          {0.74f, false}, {0.76f, true},  {0.99f, true}, {1.01f, false}, {1.26f, true},
                          {1.49f, true},  {1.51f, false}, {1.9f, false}, {2.5f, false}};
    for (const Case& c : cases) EXPECT_EQ(WeaponAOE::PulseOn(c.t, 2.0f, 3), c.on) << "at " << c.t << " s";
}

TEST_F(AreaWeaponsTest, AStrikeOpensItsZoneThreeTimesAndItsMarkStaysToTheEnd) {
    WeaponAOE* strike = Strike(1.0f);
    GameObject* mark = strike->gameObject().GetChild(0);
    ASSERT_TRUE(runner.Until([&] { return strike->effectInProgress; }, 200));
    // Seconds after the strike began at which the zone opened and closed, and the mark went.
    std::vector<float> opened, closed;
    float markGone = -1.0f;
    bool wasOn = false;
    for (int step = 1; step <= 110 && markGone < 0.0f; ++step) {
        runner.Frames(1);
        const float t = 0.02f * static_cast<float>(step);
        const bool on = strike->_mainCollider->enabled();
        if (on && !wasOn) opened.push_back(t);
        if (!on && wasOn) closed.push_back(t);
        wasOn = on;
        if (!mark->activeSelf()) markGone = t;
    }
    const float tolerance = 0.021f;
    ASSERT_EQ(opened.size(), 3u);
    ASSERT_EQ(closed.size(), 3u);
    const float openAt[] = {0.25f, 0.75f, 1.25f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(opened[static_cast<size_t>(i)], openAt[i], tolerance) << "pulse " << i + 1;
        EXPECT_NEAR(closed[static_cast<size_t>(i)], openAt[i] + 0.25f, tolerance) << "pulse " << i + 1;
    }
    EXPECT_NEAR(markGone, 2.0f, tolerance);
    EXPECT_FALSE(strike->effectInProgress);
}

TEST_F(AreaWeaponsTest, StrikesLandOneToNineUnitsAwayOnEachAxisNeverOnTheHerosLines) {
    hero->transform().SetPosition({3.0f, 0.0f, -2.0f});
    WeaponAOE* strike = Strike(0.1f);
    strike->effectDuration = 0.2f;  // many strikes in little time
    std::set<int> xs, zs;
    for (int strikes = 0; strikes < 60;) {
        ASSERT_TRUE(runner.Until([&] { return strike->effectInProgress; }, 400));
        const glm::vec3 at = strike->transform().position();
        const float dx = at.x - 3.0f, dz = at.z + 2.0f;
        ASSERT_FLOAT_EQ(dx, std::round(dx));
        ASSERT_FLOAT_EQ(dz, std::round(dz));
        EXPECT_GE(std::abs(dx), 1.0f);
        EXPECT_LE(std::abs(dx), 9.0f);
        EXPECT_GE(std::abs(dz), 1.0f);
        EXPECT_LE(std::abs(dz), 9.0f);
        EXPECT_FLOAT_EQ(at.y, 0.0f) << "on the hero's ground";
        xs.insert(static_cast<int>(dx));
        zs.insert(static_cast<int>(dz));
        ++strikes;
        ASSERT_TRUE(runner.Until([&] { return !strike->effectInProgress; }, 400));
    }
    // Both sides of the hero on both axes, and not a single distance only.
    EXPECT_LT(*xs.begin(), 0);
    EXPECT_GT(*xs.rbegin(), 0);
    EXPECT_LT(*zs.begin(), 0);
    EXPECT_GT(*zs.rbegin(), 0);
    EXPECT_GE(xs.size(), 6u);
}

TEST_F(AreaWeaponsTest, EachPulseHitsWhatIsInTheZoneOnceAndTheStrikeStaysWhereItFell) {
    WeaponAOE* strike = Strike(1.0f);
    ASSERT_TRUE(runner.Until([&] { return strike->effectInProgress; }, 200));
    const glm::vec3 fell = strike->transform().position();
    TargetEnemy* inside = Enemy(fell + glm::vec3(0.5f, 0.0f, 0.0f));
    TargetEnemy* outside = Enemy(fell + glm::vec3(4.0f, 0.0f, 0.0f));
    hero->transform().SetPosition({30.0f, 0.0f, 30.0f});  // the hero walks on
    ASSERT_TRUE(runner.Until([&] { return !strike->effectInProgress; }, 200));
    EXPECT_EQ(strike->transform().position(), fell);
    // The pulses after the two frames the enemies took to stand there.
    EXPECT_EQ(inside->hits.size(), 3u);
    EXPECT_TRUE(outside->hits.empty());
    for (const auto& hit : inside->hits) EXPECT_FLOAT_EQ(hit.damage, 5.0f);
}

TEST_F(AreaWeaponsTest, AStrikeCutShortByTheHerosDeathStartsAgainAfterTheRevive) {
    GameObject* holder = runner.runtime().CreateObject("WeaponsManager");
    WeaponAOE* strike = Strike(1.0f, holder);
    ASSERT_TRUE(runner.Until([&] { return strike->_mainCollider->enabled(); }, 200));  // mid-pulse
    holder->SetActive(false);
    runner.GameSeconds(3.0f);
    holder->SetActive(true);
    EXPECT_FALSE(strike->effectInProgress);
    EXPECT_FALSE(strike->_mainCollider->enabled());
    EXPECT_FALSE(strike->gameObject().GetChild(0)->activeSelf());
    EXPECT_TRUE(runner.Until([&] { return strike->effectInProgress; }, 200)) << "the weapon strikes again";
}

TEST_F(AreaWeaponsTest, AnAuraSlowsWhatEntersAndGivesTheSpeedBackWhenItLeaves) {
    struct Case {
        float slow;
        float inside;  // the speed of a 4-unit enemy inside
    };
    const Case cases[] = {{2.0f, 2.0f}, {4.0f, 1.0f}, {0.0f, 4.0f}, {-1.0f, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slow);
        WeaponTypeParent* type = AuraType(c.slow);
        TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
        runner.Frames(2);
        EXPECT_FLOAT_EQ(enemy->_moveSpeed, c.inside);
        enemy->transform().SetPosition({10.0f, 0.0f, 0.0f});
        runner.Frames(2);
        EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
        EXPECT_TRUE(AuraOf(type)->_listEnemies.empty());
        runner.runtime().DestroyImmediate(&type->gameObject());
        runner.runtime().DestroyImmediate(&enemy->gameObject());
    }
}

TEST_F(AreaWeaponsTest, AnEnemyTheAurasHitIsExpectedToKillLeavesItsListOnItsOwnDamage) {
    struct Case {
        float health;
        bool listed;
    };
    // Damage 5, on the zone's own value: 3 - 5 < 0 goes; 5 - 5 = 0 stays.
    for (const Case c : {Case{3.0f, false}, Case{5.0f, true}, Case{8.0f, true}}) {
        SCOPED_TRACE(c.health);
        WeaponTypeParent* type = AuraType(0.0f, 5.0f);
        WeaponAura* aura = AuraOf(type);
        TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
        enemy->_curHealth = c.health;
        runner.Frames(2);
        ASSERT_EQ(aura->_listEnemies.size(), 1u);
        ASSERT_TRUE(runner.Until([&] { return !enemy->hits.empty(); }, 100));
        EXPECT_EQ(aura->_listEnemies.size(), c.listed ? 1u : 0u);
        runner.runtime().DestroyImmediate(&type->gameObject());
        runner.runtime().DestroyImmediate(&enemy->gameObject());
    }
}

TEST_F(AreaWeaponsTest, AnAuraLongEmptyHitsTheFirstEnemyInOnTheNextStepThenEveryPeriod) {
    WeaponTypeParent* type = AuraType(0.0f);
    runner.GameSeconds(5.0f);
    EXPECT_GT(AuraOf(type)->elapsedTime, 4.9f);  // the timer ran on while nothing was inside
    TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
    // Its contact begins in the frame after it stands there; the hit comes on the next step.
    runner.Frames(2);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(enemy->hits[0].pushes);
    runner.GameSeconds(0.95f);
    EXPECT_EQ(enemy->hits.size(), 1u);
    runner.GameSeconds(1.0f);
    EXPECT_EQ(enemy->hits.size(), 2u);
}

// No enemy keeps a slow after it left the aura by any means, and an aura hits
// only what is alive in the field.
TEST_F(AreaWeaponsTest, TheAuraSwitchedOffGivesEverySpeedBack) {
    GameObject* holder = runner.runtime().CreateObject("WeaponsManager");
    AuraType(2.0f, 5.0f, holder);
    TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
    runner.Frames(2);
    ASSERT_FLOAT_EQ(enemy->_moveSpeed, 2.0f);
    holder->SetActive(false);  // the hero dies: no end of contact is reported
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
    runner.Frames(5);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
    holder->SetActive(true);  // revived: the zone's contacts begin again
    runner.Frames(2);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 2.0f);
}

TEST_F(AreaWeaponsTest, TheAurasNextLevelTakesOverTheSlowWithoutStackingIt) {
    json level = Level(5, 1.0f, 2.0f);
    level["slowEffect"] = 2.0f;
    json entry = Weapon("aura", "aura", level);
    entry["levels"][1]["slowEffect"] = 4.0f;
    WeaponTypeParent* type = Take(entry);
    TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
    runner.Frames(2);
    ASSERT_FLOAT_EQ(enemy->_moveSpeed, 2.0f);
    type->Upgrade();
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f) << "the first level's slow is undone with it";
    runner.Frames(2);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 1.0f) << "and the second level applies its own";
    enemy->transform().SetPosition({10.0f, 0.0f, 0.0f});
    runner.Frames(2);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
}

TEST_F(AreaWeaponsTest, TwoAurasSlowTogetherAndEachUndoesOnlyItsOwn) {
    WeaponTypeParent* first = AuraType(2.0f, 5.0f, nullptr, "aura");
    WeaponTypeParent* second = AuraType(4.0f, 5.0f, nullptr, "hex");
    TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
    runner.Frames(2);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 0.5f);
    first->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 1.0f);
    enemy->transform().SetPosition({10.0f, 0.0f, 0.0f});
    runner.Frames(2);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
    first->gameObject().SetActive(true);
    runner.Frames(2);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f) << "nothing left to undo, nothing undone twice";
    (void)second;
}

TEST_F(AreaWeaponsTest, AnEnemyKilledInsideByAnotherWeaponLeavesTheAuraAndComesBackUntouched) {
    WeaponTypeParent* type = AuraType(2.0f, 5.0f);
    WeaponAura* aura = AuraOf(type);
    // A real enemy, which dies and goes back to the pool as in battle.
    EnemyController* enemy = Enemy<EnemyController>({1.0f, 0.0f, 0.0f});
    runner.Frames(2);
    ASSERT_FLOAT_EQ(enemy->_moveSpeed, 2.0f);
    ASSERT_EQ(aura->_listEnemies.size(), 1u);
    enemy->GetHit(0.0f, 0.0f, 1000.0f);  // another weapon's blow: the aura expected nothing
    ASSERT_TRUE(runner.Until([&] { return !enemy->gameObject().activeSelf(); }, 100));
    runner.Frames(1);
    EXPECT_TRUE(aura->_listEnemies.empty()) << "no end of contact came, and it is gone all the same";
    EXPECT_FALSE(aura->Slows(*enemy));

    // Out of the pool again, far away: a new life at full speed that the aura leaves alone.
    enemy->transform().SetPosition({20.0f, 0.0f, 0.0f});
    enemy->gameObject().SetActive(true);
    runner.GameSeconds(2.5f);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
    EXPECT_FLOAT_EQ(enemy->_curHealth, enemy->_maxHealth);
    EXPECT_TRUE(aura->_listEnemies.empty());
}

TEST_F(AreaWeaponsTest, AnEnemySwitchedOffInsideIsDroppedAndItsReuseInTheSameStepIsNotTakenForIt) {
    WeaponTypeParent* type = AuraType(2.0f, 5.0f);
    WeaponAura* aura = AuraOf(type);
    TargetEnemy* enemy = Enemy({1.0f, 0.0f, 0.0f});
    runner.Frames(2);
    ASSERT_EQ(aura->_listEnemies.size(), 1u);
    // Returned to the pool and handed out again before the aura's next step, far away.
    enemy->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
    enemy->transform().SetPosition({20.0f, 0.0f, 0.0f});
    enemy->gameObject().SetActive(true);
    const std::size_t hitsBefore = enemy->hits.size();
    runner.GameSeconds(3.0f);
    EXPECT_TRUE(aura->_listEnemies.empty());
    EXPECT_EQ(enemy->hits.size(), hitsBefore) << "never hit where the aura is not";
    EXPECT_FLOAT_EQ(enemy->_moveSpeed, 4.0f);
}

}  // namespace
}  // namespace wg
