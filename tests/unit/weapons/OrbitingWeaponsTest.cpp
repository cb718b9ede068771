/*
 * Checks the weapons whose parts circle the hero: how far they turn per tick, where the parts sit,
 * and what a contact does to an enemy, to the match statistics and to the log. Orbit() builds a
 * weapon from JSON through the content reader, and the runner then advances it in 0.02 s ticks.
 * Enemies stand on the orbit and record their hits, telling a pushing hit from a plain one by the
 * GetHit overload called. Tests that loop over kinds destroy the weapon at the end of each pass,
 * so that the next pass meets only its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/match/MatchStats.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/ParentConstraint.h"
#include "game/weapons/TriggerEnter.h"
#include "game/weapons/WeaponRotate.h"
#include "game/weapons/WeaponRotateSwords.h"
#include "unit/weapons/ArsenalFixture.h"

namespace wg {
namespace {

using test::ArsenalFixture;
using test::TargetEnemy;
using json = nlohmann::json;

struct OrbitingWeaponsTest : ::testing::Test, ArsenalFixture {
    // `blades` parts `orbit` units out turning `degrees` a tick.
    WeaponTypeParent* Orbit(const char* kind, float degrees, int blades = 2, float orbit = 2.0f) {
        // Level() fixes rotateSpeed at 0, so the speed is written over it afterwards. The kind
        // serves as the weapon's id too, which lets a test look up its statistics by kind.
        json level = Level(6, 1.0f, 0.5f, {{"blades", blades}, {"orbit", orbit}});
        level["rotateSpeed"] = degrees;
        return Take(Weapon(kind, kind, level));
    }
    static float Yaw(const WeaponTypeParent* type) { return type->transform().eulerAngles().y; }
    // Degrees turned forward from `from` to `to`, in [0, 360); a hair short of a
    // whole turn reads as none.
    static float Turned(float from, float to) {
        // fmod keeps the sign of its first argument, so 720 is added to keep that positive. From
        // 350 to 10 gives 10 - 350 + 720 = 380, which is 20 degrees forward.
        const float t = std::fmod(to - from + 720.0f, 360.0f);
        return t > 359.99f ? 0.0f : t;
    }
};

TEST_F(OrbitingWeaponsTest, FourDegreesATickTurnTwoHundredDegreesASecond) {
    WeaponTypeParent* type = Orbit("blades", 4.0f);
    const float start = Yaw(type);
    runner.Frames(50);  // one second of 0.02 s ticks
    EXPECT_NEAR(Turned(start, Yaw(type)), 200.0f, 0.05f);
    // 50 + 40 ticks of 4 degrees make 360, so the yaw is back at its start.
    runner.Frames(40);
    EXPECT_NEAR(Turned(start, Yaw(type)), 0.0f, 0.05f) << "a whole turn after 1.8 s";
}

TEST_F(OrbitingWeaponsTest, TheTurnIsTheLevelsSpeedTimesTheRotationBonusAndTheUpgrade) {
    struct Case {
        const char* kind;
        float rotateSpeed, multiplRotation, upgrade, perTick;
    };
    // The last column is the product of the three before it: 4 x 1.1 x 1.2 = 5.28. A negative
    // speed turns the other way.
    const Case cases[] = {{"blades", 4.0f, 1.0f, 1.0f, 4.0f},
                          {"blades", 4.0f, 1.1f, 1.2f, 5.28f},
                          {"swords", 4.0f, 1.1f, 1.2f, 5.28f},
                          {"swords", -3.0f, 1.0f, 1.0f, -3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.perTick));
        // This multiplier is static and shared by every weapon, so it is reset at the end of the
        // pass or it would leak into the next case.
        Modifiers::multiplRotation = c.multiplRotation;
        WeaponTypeParent* type = Orbit(c.kind, c.rotateSpeed);
        auto* weapon = type->level1->GetComponent<WeaponRotate>();
        weapon->weapMultiplRotationModif = c.upgrade;
        EXPECT_FLOAT_EQ(weapon->StepDegrees(), c.perTick);
        const float before = Yaw(type);
        runner.Frames(1);
        // Both sides are brought into the same range before comparing: a step of -3 reads as 357
        // on each.
        EXPECT_NEAR(std::fmod(Yaw(type) - before + 360.0f, 360.0f), std::fmod(c.perTick + 360.0f, 360.0f),
                    1e-3f);
        runner.runtime().DestroyImmediate(&type->gameObject());
        Modifiers::Reset();
    }
}

TEST_F(OrbitingWeaponsTest, PartsSitEvenlyRoundTheOrbitAndTurnAboutTheHero) {
    hero->transform().SetPosition({5.0f, 0.0f, 5.0f});
    WeaponTypeParent* type = Orbit("blades", 7.0f, 3, 2.5f);
    type->GetComponent<ParentConstraint>()->AddSource(hero->transform(), 1.0f);  // as the battle does
    ASSERT_EQ(type->level1->childCount(), 3);
    // 13 ticks of 7 degrees leave the parts at an uneven angle, 91 degrees on, so the distances
    // below hold for a turned orbit and not just for the starting pose.
    runner.Frames(13);
    for (int i = 0; i < 3; ++i) {
        GameObject* blade = type->level1->GetChild(i);
        const glm::vec3 p = blade->transform().position();
        EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(5.0f, 5.0f)), 2.5f, 1e-3f);
        ASSERT_NE(blade->GetComponent<TriggerEnter>(), nullptr);
        EXPECT_EQ(blade->GetComponent<TriggerEnter>()->wp, type->level1->GetComponent<WeaponRotate>());
    }
    // The hero turning does not turn the weapon: its own turn is its only one.
    const float before = Yaw(type);
    hero->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    runner.Frames(1);
    // Had the weapon taken over the hero's 90 degrees, this would read 97.
    EXPECT_NEAR(Turned(before, Yaw(type)), 7.0f, 1e-3f);
}

TEST_F(OrbitingWeaponsTest, BladesPushWhatTheyCutAndSwordsOnlyCut) {
    struct Case {
        const char* kind;
        bool pushes;
    };
    for (const Case c : {Case{"blades", true}, Case{"swords", false}}) {
        SCOPED_TRACE(c.kind);
        TargetEnemy* enemy = Enemy({0.0f, 0.0f, 2.0f});
        WeaponTypeParent* type = Orbit(c.kind, 6.0f, 1, 2.0f);
        // 1.3 s is 65 ticks of 6 degrees, 390 in all, so the single part passes the enemy wherever
        // it starts.
        runner.GameSeconds(1.3f);  // more than one turn
        ASSERT_FALSE(enemy->hits.empty());
        for (const auto& hit : enemy->hits) {
            EXPECT_EQ(hit.pushes, c.pushes);
            EXPECT_FLOAT_EQ(hit.damage, 6.0f);
            if (c.pushes) {
                // Force, lift and damage are the values Level() and Orbit() put in the entry,
                // unscaled because no modifier is raised here.
                EXPECT_FLOAT_EQ(hit.force, 2.0f);
                EXPECT_FLOAT_EQ(hit.upForce, 1.0f);
            }
        }
        runner.runtime().DestroyImmediate(&type->gameObject());
        runner.runtime().DestroyImmediate(&enemy->gameObject());
    }
}

// An enemy that loses what each cut deals.
class WoundedEnemy : public TargetEnemy {
public:
    // Both overloads must take health off: blades arrive through this one and swords through the
    // other. With only one overridden, the other kind's cuts would be recorded but cost no health.
    void GetHit(float force, float upForce, float damage) override {
        TargetEnemy::GetHit(force, upForce, damage);
        _curHealth -= damage;
    }
    void GetHit(float damage) override {
        TargetEnemy::GetHit(damage);
        _curHealth -= damage;
    }
};

// The match's statistics hear of the cuts of either kind of orbit, pushing or not.
TEST_F(OrbitingWeaponsTest, EachOrbitsCutsAreCreditedToItInTheMatchsStatistics) {
    auto* stats = runner.runtime().CreateObject("Match")->AddComponent<MatchStats>();
    for (const char* kind : {"blades", "swords"}) {
        SCOPED_TRACE(kind);
        auto* enemy = Enemy<WoundedEnemy>({0.0f, 0.0f, 2.0f});
        const float health = enemy->_curHealth;
        WeaponTypeParent* type = Orbit(kind, 6.0f, 1, 2.0f);
        runner.GameSeconds(1.3f);
        ASSERT_FALSE(enemy->hits.empty());
        // Comparing with the health lost, rather than with a fixed number, holds for however many
        // cuts land in the time. One statistics object serves both passes, so each kind's total
        // must be kept apart.
        EXPECT_FLOAT_EQ(stats->DamageOf(kind), health - enemy->_curHealth);
        runner.runtime().DestroyImmediate(&type->gameObject());
        runner.runtime().DestroyImmediate(&enemy->gameObject());
    }
}

TEST_F(OrbitingWeaponsTest, OneHitPerContactAndANewContactHitsAgain) {
    TargetEnemy* enemy = Enemy({0.0f, 0.0f, 2.0f});
    WeaponTypeParent* type = Orbit("blades", 0.0f, 1, 2.0f);  // standing still on the enemy
    runner.GameSeconds(2.0f);
    EXPECT_EQ(enemy->hits.size(), 1u) << "a contact that lasts is one hit";
    // One full turn a second: the blade leaves the enemy and comes back once a second.
    type->level1->GetComponent<WeaponRotate>()->rotateSpeed = 360.0f / 50.0f;
    // At 7.2 degrees a tick a turn takes 50 ticks, so about 3 s brings three returns. With the
    // first, lasting contact that makes 1 + 3 = 4 hits.
    runner.GameSeconds(3.01f);
    EXPECT_EQ(enemy->hits.size(), 4u);
}

TEST_F(OrbitingWeaponsTest, ABladesContactsGoToTheLogAtMostOnceASecond) {
    for (int i = 0; i < 8; ++i) {
        // 0.785 radians is about 45 degrees, which spaces the eight enemies evenly on the blades'
        // orbit of radius 2.
        const float a = 0.785f * static_cast<float>(i);
        Enemy({2.0f * std::sin(a), 0.0f, 2.0f * std::cos(a)});
    }
    // Capturing starts before the weapon exists, so even a contact on its first tick is counted.
    LogCapture log;
    Orbit("blades", 12.0f, 2, 2.0f);  // four passes a second over eight enemies
    runner.GameSeconds(2.5f);
    // The blades make dozens of contacts in 2.5 s, yet lines at least a second apart leave room
    // for three at most, for example at 0.1, 1.1 and 2.1 s. The limit covers both blades together.
    EXPECT_GE(log.Count("Trigger"), 2);
    EXPECT_LE(log.Count("Trigger"), 3);
}

}  // namespace
}  // namespace wg
