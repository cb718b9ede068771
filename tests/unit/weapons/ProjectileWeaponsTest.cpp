/*
 * Fires the aimed volley weapon and the thrown chakram in a simulated battle and checks target
 * choice, speed, range, hits and the effect of switching them off. Weapons are built from JSON
 * level values; the tests then step the clock until a projectile is in the air and read its
 * velocity, its target or the enemies' hit lists. Tests that build a new weapon per case destroy
 * it before the next one, since the cases share one runner. Expected times count steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/AimShootWeapon.h"
#include "game/weapons/BulletWeapon.h"
#include "game/weapons/ChakrumBulletWeapon.h"
#include "game/weapons/ChakrumWeapon.h"
#include "unit/weapons/ArsenalFixture.h"

namespace wg {
namespace {

using test::ArsenalFixture;
using test::TargetEnemy;
using json = nlohmann::json;

// Goes into the level records and into the expected speeds alike: speed is impulse / mass, so an
// impulse of 5 gives 5 / 0.5 = 10.
constexpr float kMass = 0.5f;

struct ProjectileWeaponsTest : ::testing::Test, ArsenalFixture {
    AimShootWeapon* Bow(int projectiles, float period = 1.0f) {
        auto* type = Take(Weapon("arrows", "aimed",
                                 Level(7, period, 0.4f, {{"projectiles", projectiles}, {"mass", kMass}})));
        return type->level1->GetComponent<AimShootWeapon>();
    }
    ChakrumWeapon* Chakram(float period, GameObject* parent = nullptr) {
        json level = Level(7, period, 0.5f, {{"mass", kMass}});
        // Scales the throw but not the send-back: the box test below expects 2 x 3 / 0.5 = 12 for
        // the first and 3 / 0.5 = 6 for the second.
        level["flySpeed"] = 2.0f;
        return Take(Weapon("chakram", "chakram", level), parent)->level1->GetComponent<ChakrumWeapon>();
    }
    // Runs on to the first step of the next volley.
    void NextVolley(AimShootWeapon* bow) {
        // The limit makes a bow that does not fire fail the test instead of stepping on forever.
        // The helper returns void because ASSERT_TRUE leaves its function with a plain return.
        ASSERT_TRUE(runner.Until([&] { return bow->_bullets.front()->flying(); }, 200));
    }
};

// Distances 9, 4 and 7 are taken in the order 4, 7, 9, which is indices 1, 2, 0. A lone enemy is
// shared by the whole volley, but with two enemies the third projectile gets no target instead of
// doubling up.
TEST_F(ProjectileWeaponsTest, EachProjectileOfAVolleyTakesTheNearestEnemyNoEarlierOneTook) {
    struct Case {
        const char* name;
        std::vector<float> distances;  // ahead of the hero, in list order
        std::vector<int> targets;      // per projectile: the enemy (index) it flies at, -1 none
    };
    const Case cases[] = {
        {"three at 9, 4 and 7, nearest first", {9.0f, 4.0f, 7.0f}, {1, 2, 0}},
        {"one enemy takes the whole volley", {6.0f}, {0, 0, 0}},
        {"two enemies leave the third projectile free", {8.0f, 5.0f}, {1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture's spawner and outlives the loop body, so it is emptied
        // to leave just this case's enemies as candidates.
        spawner->canBeShootList.clear();
        std::vector<TargetEnemy*> enemies;
        for (float d : c.distances) {
            // Fanned out round the hero, so one flight passes none of the others.
            const float a = 0.7f * (static_cast<float>(enemies.size()) - 1.0f);
            // Three enemies stand at -0.7, 0 and 0.7 radians; sine and cosine of the same angle
            // keep each at its distance d from the origin.
            enemies.push_back(Enemy({d * std::sin(a), 0.0f, d * std::cos(a)}));
            Aimable(enemies.back());
        }
        AimShootWeapon* bow = Bow(3);
        ASSERT_EQ(bow->_bullets.size(), 3u);
        NextVolley(bow);
        for (std::size_t i = 0; i < 3; ++i) {
            const BulletWeapon* bullet = bow->_bullets[i];
            const int want = c.targets[i];
            if (want < 0) {
                EXPECT_EQ(bullet->_shootEnemy.get(), nullptr) << "projectile " << i;
            } else {
                EXPECT_EQ(bullet->_shootEnemy.get(), &enemies[static_cast<size_t>(want)]->gameObject())
                    << "projectile " << i;
            }
        }
        runner.runtime().DestroyImmediate(bow->gameObject().parent());
        for (TargetEnemy* e : enemies) runner.runtime().DestroyImmediate(&e->gameObject());
    }
}

// Speed drops by the factor that flight time grows: 5 / 0.5 = 10 for 0.9 s and 2.5 / 0.5 = 5 for
// 1.8 s both cover 9 units.
TEST_F(ProjectileWeaponsTest, ImpulseAndFlightScaleWithThePeriodSoTheRangeStaysTheSame) {
    struct Case {
        float period, impulse, flight;
    };
    for (const Case c : {Case{1.0f, 5.0f, 0.9f}, Case{2.0f, 2.5f, 1.8f}}) {
        SCOPED_TRACE(c.period);
        spawner->canBeShootList.clear();
        // At 30 the enemy is far beyond the 9 units a projectile covers, so the flight ends by its
        // time and not at the target.
        TargetEnemy* enemy = Enemy({0.0f, 0.0f, 30.0f});
        Aimable(enemy);
        AimShootWeapon* bow = Bow(1, c.period);
        NextVolley(bow);
        BulletWeapon* bullet = bow->_bullets.front();
        const Rigidbody* body = bullet->GetComponent<Rigidbody>();
        EXPECT_NEAR(glm::length(body->velocity()), c.impulse / kMass, 1e-3f);
        EXPECT_NEAR(bullet->flightLength(), c.flight, 1e-4f);
        // Aimed level, at the enemy ahead.
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
        EXPECT_GT(body->velocity().z, 0.0f);
        int steps = 0;
        // A flight of 0.9 s should take about 45 steps. The cap of 500 steps ends the loop for a
        // projectile that keeps flying, and the time check below then fails.
        while (bullet->flying() && steps < 500) {
            runner.Frames(1);
            ++steps;
        }
        EXPECT_NEAR(0.02f * static_cast<float>(steps), c.flight, 0.021f);
        runner.runtime().DestroyImmediate(bow->gameObject().parent());
        runner.runtime().DestroyImmediate(&enemy->gameObject());
    }
}

// Only the first of the three enemies can be aimed at; the two behind it are hit because they
// stand on the same line.
TEST_F(ProjectileWeaponsTest, AProjectileLeavesFromAheadOfTheHeroAndPassesThroughAllOnItsPath) {
    hero->transform().SetPosition({2.0f, 0.0f, 1.0f});
    std::vector<TargetEnemy*> line;
    for (float z : {5.0f, 7.0f, 9.0f}) line.push_back(Enemy({2.0f, 0.0f, z}));
    Aimable(line.front());
    AimShootWeapon* bow = Bow(1, 1.5f);
    NextVolley(bow);
    const glm::vec3 leaves = bow->_bullets.front()->transform().position();
    // The start lies 2 units ahead of the hero, who is at z = 1. The 0.2 leaves room for one step
    // of flight, about 6.67 x 0.02 = 0.13 at this period.
    EXPECT_NEAR(glm::distance(leaves, glm::vec3(2.0f, BulletWeapon::kFlightHeight, 3.0f)), 0.0f, 0.2f);
    // Outlasts the flight of 0.9 x 1.5 = 1.35 s but stops short of the next volley at 1.5 s, which
    // could add second hits.
    runner.GameSeconds(1.4f);
    for (TargetEnemy* e : line) {
        ASSERT_EQ(e->hits.size(), 1u);
        EXPECT_FLOAT_EQ(e->hits[0].damage, 7.0f);
    }
}

TEST_F(ProjectileWeaponsTest, NothingToAimAtFiresNothingAndWaitsAWholePeriod) {
    AimShootWeapon* bow = Bow(2, 1.0f);
    runner.GameSeconds(1.5f);
    for (const BulletWeapon* b : bow->_bullets) EXPECT_FALSE(b->flying());
    // The period ran out at about 1.0 s with no target, so a restarted timer reads about 0.5 here;
    // one left running would read 1.5.
    EXPECT_LT(bow->elapsedTime, 0.6f) << "the timer started over";
}

TEST_F(ProjectileWeaponsTest, AChakramOutOfItsBoxIsSentBackAtOnceAndLeftAloneInside) {
    ChakrumWeapon* weapon = Chakram(10.0f);
    weapon->elapsedTime = 10.0f;  // throw on the next step
    runner.Frames(1);
    ChakrumBulletWeapon* chakram = weapon->weapon;
    ASSERT_TRUE(chakram->flying());
    Rigidbody* body = chakram->GetComponent<Rigidbody>();
    EXPECT_NEAR(glm::length(body->velocity()), 2.0f * 3.0f / kMass, 1e-3f);

    struct Case {
        glm::vec3 local;
        bool sentBack;
    };
    // The points bracket each edge: x turns between 8.9 and 9.5 on both sides, z between 11.9 and
    // 12.5 ahead and between -13.9 and -14.5 behind. The box is therefore longer behind the weapon
    // than ahead of it.
    const Case cases[] = {{{9.5f, 1.0f, 0.0f}, true},   {{-9.5f, 1.0f, 0.0f}, true},
                          {{0.0f, 1.0f, 12.5f}, true},  {{0.0f, 1.0f, -14.5f}, true},
                          {{8.9f, 1.0f, 11.9f}, false}, {{-8.9f, 1.0f, -13.9f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.x + c.local.z);
        // Its length of 20 is far from the send-back speed of 6, so a velocity left alone or
        // merely added to cannot pass as a fresh one.
        const glm::vec3 fast(20.0f, 0.0f, 0.0f);
        chakram->transform().SetPosition(weapon->transform().TransformPoint(c.local));
        body->SetVelocity(fast);
        chakram->OnFixedStep();  // the box test of one step, before the physics moves it
        if (c.sentBack) {
            EXPECT_NEAR(glm::length(body->velocity()), 3.0f / kMass, 1e-3f) << "set, not added";
            EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
        } else {
            EXPECT_EQ(body->velocity(), fast);
        }
    }
}

// With a period of 6 the flight ends at 4 s and the chakram is gone for about 2 s; with a period
// of 3 the next throw comes first, so it stays in the air throughout.
TEST_F(ProjectileWeaponsTest, AChakramFliesFourSecondsAndANewThrowCutsAFlightShort) {
    struct Case {
        float period;
        float flight;  // how long one flight lasts
        bool hidden;   // hidden between throws
    };
    for (const Case c : {Case{6.0f, 4.0f, true}, Case{3.0f, 3.0f, false}}) {
        SCOPED_TRACE(c.period);
        ChakrumWeapon* weapon = Chakram(c.period);
        ChakrumBulletWeapon* chakram = weapon->weapon;
        // Watching starts once the first throw is out; the wait before it would otherwise count as
        // hidden time.
        ASSERT_TRUE(runner.Until([&] { return chakram->flying(); }, 400));
        bool hidden = false;
        float longest = 0.0f;
        // Two and a half periods take in further throws, so both the gap between flights and the
        // restart of the flight time are seen.
        for (int step = 0; step < static_cast<int>(2.5f * c.period / 0.02f); ++step) {
            runner.Frames(1);
            hidden = hidden || !chakram->flying();
            longest = std::max(longest, chakram->flightTime());
        }
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_NEAR(longest, c.flight, 0.041f);
        runner.runtime().DestroyImmediate(weapon->gameObject().parent());
    }
}

TEST_F(ProjectileWeaponsTest, AChakramHitsWhatItCrossesAndFliesOn) {
    TargetEnemy* enemy = Enemy({0.0f, 0.0f, 0.0f});
    ChakrumWeapon* weapon = Chakram(10.0f);
    weapon->elapsedTime = 10.0f;
    runner.Frames(1);
    ChakrumBulletWeapon* chakram = weapon->weapon;
    // From x = -3 at speed 10, 0.6 s carries it through the enemy at the origin to about x = 3,
    // well inside the box, so no send-back disturbs the pass.
    chakram->transform().SetPosition({-3.0f, 1.0f, 0.0f});
    chakram->GetComponent<Rigidbody>()->SetVelocity({10.0f, 0.0f, 0.0f});
    LogCapture log;
    runner.GameSeconds(0.6f);
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].damage, 7.0f);
    EXPECT_TRUE(chakram->flying());
    EXPECT_EQ(log.Count("col inside"), 1);
}

// Both weapons hang under one holder, so switching that object off and on stops and revives them
// together.
TEST_F(ProjectileWeaponsTest, SwitchedOffProjectilesStopAndHideAndStayHiddenAfterTheRevive) {
    GameObject* holder = runner.runtime().CreateObject("WeaponsManager");
    TargetEnemy* enemy = Enemy({0.0f, 0.0f, 20.0f});
    Aimable(enemy);
    auto* bowType =
        Take(Weapon("arrows", "aimed", Level(7, 1.0f, 0.4f, {{"projectiles", 2}, {"mass", kMass}})), holder);
    AimShootWeapon* bow = bowType->level1->GetComponent<AimShootWeapon>();
    ChakrumWeapon* chakramWeapon = Chakram(1.0f, holder);
    NextVolley(bow);
    ASSERT_TRUE(runner.Until([&] { return chakramWeapon->weapon->flying(); }, 100));

    holder->SetActive(false);  // the hero dies
    runner.GameSeconds(0.5f);
    holder->SetActive(true);  // and is revived
    for (const BulletWeapon* b : bow->_bullets) EXPECT_FALSE(b->flying());
    EXPECT_FALSE(chakramWeapon->weapon->flying());
    // Taken after the revive and compared one step later, so a projectile that came back with its
    // old contact would show up as an extra hit.
    const std::size_t hits = enemy->hits.size();
    runner.Frames(1);
    for (const BulletWeapon* b : bow->_bullets) EXPECT_FALSE(b->flying());
    EXPECT_EQ(enemy->hits.size(), hits);
    // And the weapons fire again as before.
    EXPECT_TRUE(runner.Until([&] { return bow->_bullets.front()->flying(); }, 100));
}

}  // namespace
}  // namespace wg
