#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;

// An enemy among others on the ground, with real bodies and contacts.
struct EnemyBodies : ::testing::Test {
    EnemyField field;

    void SetUp() override {
        field.Open();
        field.spawner->StopSpawn();
        field.spawner->progress = 0.5f;
        field.player->_critChance = 0.0f;
    }
};

// Knock-back is an impulse in the enemy's own axes; the body's velocity
// change shows it whatever else the step does afterwards.
TEST_F(EnemyBodies, KnockBackPushesBackAndUpInTheEnemysOwnFrame) {
    const struct {
        bool boss;
        float force, upForce, damage;
        float back, up;  // impulse expected
    } cases[] = {
        {false, 12.0f, 6.0f, 5.0f, 10.0f, 5.0f},
        {false, 12.0f, 6.0f, 500.0f, 10.0f, 10.0f},  // a killing hit always throws 10 and 10
        {true, 20.0f, 10.0f, 5.0f, 1.0f / 1.2f, 0.0f},
        {true, 20.0f, 10.0f, 5000.0f, 10.0f, 10.0f},
    };
    field.Place(field.weak, {-30, 0, -30});  // never alone: every hit counts
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.boss ? "boss " : "enemy ") << c.force << "/" << c.upForce << " dmg " << c.damage);
        EnemyController* e = nullptr;
        if (c.boss) {
            field.spawner->SpawnBoss();
            e = field.spawner->_enemies.back()->GetComponent<BossController>();
        } else {
            e = field.Place(field.weak, {0, 0, 0});
        }
        // Near the hero, so the chase leaves its heading alone: it faces +x, away from him.
        e->transform().SetPosition({1.5f, 0, 0});
        e->transform().SetEulerAngles({0, 90, 0});
        field.Steps(1);
        Rigidbody* body = e->_rb;
        ASSERT_NE(body, nullptr);
        const glm::vec3 before = body->velocity();
        e->GetHit(c.force, c.upForce, c.damage);
        const glm::vec3 dv = (body->velocity() - before) * body->mass();
        EXPECT_NEAR(dv.x, -c.back, 1e-4f);
        EXPECT_NEAR(dv.y, c.up, 1e-4f);
        EXPECT_NEAR(dv.z, 0.0f, 1e-4f);
        field.spawner->DespawnEnemy(&e->gameObject());
        field.Steps(1);
    }
}

TEST_F(EnemyBodies, AReusedCorpseStaysOutOfReachForItsFirstSecond) {
    field.Place(field.weak, {-30, 0, -30});
    EnemyController* e = field.Place(field.weak, {10, 0, 10});
    field.Steps(1);
    ASSERT_NE(e->_collider, nullptr);
    e->GetHit(1.0f, 0.0f, 100.0f);
    EXPECT_FALSE(e->_collider->enabled());  // the death routine takes it off at once
    field.Steps(1);
    ASSERT_FALSE(e->gameObject().activeSelf());

    ASSERT_EQ(field.Place(field.weak, {10, 0, 10}), e);
    field.Steps(1);
    EXPECT_FALSE(e->_collider->enabled());
    EXPECT_TRUE(e->_rb->IsSleeping());
    field.runner.GameSeconds(0.9f);
    EXPECT_FALSE(e->_collider->enabled());
    field.runner.GameSeconds(0.15f);
    EXPECT_TRUE(e->_collider->enabled());
    EXPECT_FALSE(e->_rb->IsSleeping());
}

TEST_F(EnemyBodies, ALiftedEnemyTurnsToATriggerUntilItLandsAgain) {
    field.Place(field.weak, {-30, 0, -30});
    EnemyController* e = field.Place(field.weak, {1.5f, 0, 0});
    field.runner.GameSeconds(1.5f);  // awake and resting on the ground
    ASSERT_FALSE(e->_collider->isTrigger());
    e->GetHit(0.0f, 30.0f, 1.0f);  // straight up: 25 units of impulse
    ASSERT_TRUE(field.runner.Until([&] { return e->_collider->isTrigger(); }, 20));
    float highest = 0.0f;
    ASSERT_TRUE(field.runner.Until(
        [&] {
            highest = std::max(highest, e->transform().position().y);
            return !e->_collider->isTrigger();
        },
        200));
    EXPECT_GT(highest, 1.0f);
    field.runner.GameSeconds(0.5f);
    EXPECT_FALSE(e->_collider->isTrigger());
    EXPECT_NEAR(e->transform().position().y, 0.0f, 0.05f);  // back on the ground, not sunk into it
}

TEST_F(EnemyBodies, LeavingTheSpawnAreaMakesAnEnemyATargetOnce) {
    // As in the battle scene, the area hangs under the hero with its spawn point.
    GameObject* area = field.runner.runtime().Instantiate(EnemyTemplates::SpawnArea(), field.hero);
    area->transform().SetLocalPosition({20, 0, 0});
    // A pickup lying in the area is not the hero's to take: the area is no part of him.
    GameObject* coin = field.runner.runtime().CreateObject("Coin");
    coin->tag = "Coin";
    coin->transform().SetPosition({21, 0.5f, 1});
    coin->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);

    EnemyController* e = field.Place(field.weak, {20, 0, 0});
    field.runner.GameSeconds(0.2f);
    EXPECT_FALSE(e->canBeShoot);
    EXPECT_TRUE(field.spawner->canBeShootList.empty());
    // 5 units a second towards the hero: out of the area's edge within two seconds.
    field.runner.GameSeconds(2.0f);
    EXPECT_TRUE(e->canBeShoot);
    EXPECT_EQ(field.spawner->canBeShootList, std::vector<EnemyController*>{e});
    EXPECT_EQ(field.player->coins, 0.0f);
    EXPECT_EQ(coin->transform().position(), glm::vec3(21, 0.5f, 1));
}

TEST_F(EnemyBodies, ABossWalkingOutWithItsSkillOnBecomesATargetOnce) {
    field.runner.runtime().Instantiate(EnemyTemplates::SpawnArea())->transform().SetPosition({20, 0, 0});
    field.spawner->SpawnBoss();
    auto* boss = field.spawner->_enemies.back()->GetComponent<BossController>();
    boss->transform().SetPosition({20, 0, 0});
    field.Steps(1);
    boss->StartSkill();  // the skill's wide volume leaves the area after the boss's own capsule
    field.runner.GameSeconds(5.0f);
    ASSERT_TRUE(boss->canBeShoot);
    EXPECT_EQ(std::count(field.spawner->canBeShootList.begin(), field.spawner->canBeShootList.end(), boss),
              1);
}

TEST_F(EnemyBodies, ADespawnVolumeTakesAnEnemyBackAsAKillWithoutAGem) {
    field.runner.runtime()
        .Instantiate(EnemyTemplates::DespawnVolume({20, 2, 2}))
        ->transform()
        .SetPosition({0, 1, -10});
    field.spawner->goldPerEnemy = 2.0f;
    field.Place(field.weak, {-30, 0, -30});
    EnemyController* e = field.Place(field.weak, {0, 0, -14});
    ASSERT_TRUE(field.runner.Until([&] { return !e->gameObject().activeSelf(); }, 300));
    EXPECT_EQ(field.spawner->killedEnemy, 1.0f);
    EXPECT_FLOAT_EQ(field.player->coins, 2.0f);
    EXPECT_TRUE(field.xpSpawner->listXP.empty());
    EXPECT_EQ(field.deathEffect->playCount, 0);
    EXPECT_FALSE(e->_dead);
}

// The hero's health drops while enemies touch him, by their damage less his
// 10 % defence, and no more often than his 0.4 s hit pause allows.
TEST_F(EnemyBodies, TouchingTheHeroHurtsHimAsOftenAsHisHitPauseAllows) {
    const struct {
        const char* what;
        int enemies;  // ordinary ones in a ring; 0 for a lone boss
        float perHit;
    } cases[] = {
        // The chase stops the front row 2 units out; the crowd behind presses it in.
        {"a crowd", 12, 4.0f * 0.9f},
        // A boss is broad enough to touch him from where the chase stops it.
        {"a lone boss", 0, 20.0f * 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyField scene;
        scene.Open();
        scene.spawner->StopSpawn();
        scene.player->_maxHealth = scene.player->_curHealth = 1.0e4f;
        if (c.enemies == 0) {
            scene.spawner->SpawnBoss();
            scene.spawner->_enemies.back()->transform().SetPosition({5, 0, 0});
        }
        for (int i = 0; i < c.enemies; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.enemies);
            scene.Place(scene.weak, {5.0f * std::cos(a), 0, 5.0f * std::sin(a)});
        }
        std::vector<int> hitTicks;
        float last = scene.player->_curHealth;
        for (int tick = 0; tick < 250; ++tick) {
            scene.Steps(1);
            const float now = scene.player->_curHealth;
            if (now < last) {
                EXPECT_NEAR(last - now, c.perHit, 1e-3f) << "tick " << tick;
                hitTicks.push_back(tick);
            }
            last = now;
        }
        ASSERT_GE(hitTicks.size(), 3u) << "nobody reached the hero";
        for (size_t i = 1; i < hitTicks.size(); ++i) EXPECT_GE(hitTicks[i] - hitTicks[i - 1], 20);
    }
}

// A crowd standing in its spawn area and pressing on itself raises no
// callbacks: an enemy hears only despawn volumes, the area it may leave and
// the hero, so the physics follows just those pairs.
TEST_F(EnemyBodies, ACrowdsContactsAmongItselfAndTheGroundRaiseNothing) {
    GameObject* area = field.runner.runtime().Instantiate(EnemyTemplates::SpawnArea());
    area->transform().SetPosition({15, 0, 15});
    PhysicsSpace& space = field.runner.runtime().system<PhysicsWorld>().space();
    field.Steps(1);
    const size_t before = space.followedPairs();  // the hero on the ground he listens to
    std::vector<EnemyController*> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(field.Place(field.weak, {10.0f + 1.5f * static_cast<float>(i % 5), 0,
                                                 10.0f + 1.5f * static_cast<float>(i / 5)}));
    field.runner.GameSeconds(1.5f);  // awake, pushed apart, chasing
    EXPECT_GT(space.solvedContacts(), 10u) << "they do push each other";
    int inArea = 0;
    for (EnemyController* e : crowd) {
        const glm::vec3 p = e->transform().position();
        inArea += std::fabs(p.x - 15) < 4 && std::fabs(p.z - 15) < 4;
        EXPECT_NEAR(p.y, 0.0f, 1e-4f) << "on the ground, none on another";
    }
    EXPECT_LE(space.followedPairs(), before + static_cast<size_t>(inArea))
        << "only pairs with the spawn area";
}

// The chase keeps what it reads of each enemy beside the spawner's list; when
// enemies leave it, the others still step at their own speeds.
TEST_F(EnemyBodies, TheChaseStepsEveryEnemyAtItsOwnSpeedAfterOthersLeave) {
    std::vector<EnemyController*> row;
    for (int i = 0; i < 5; ++i) {
        row.push_back(
            field.Place(i % 2 ? field.strong : field.weak, {-40.0f + 8.0f * static_cast<float>(i), 0, 30}));
        row.back()->transform().SetEulerAngles({0, 180, 0});
    }
    field.runner.GameSeconds(1.1f);  // awake
    field.spawner->DespawnEnemy(&row[1]->gameObject());
    field.spawner->DespawnEnemy(&row[3]->gameObject());
    for (EnemyController* e : {row[0], row[2], row[4]}) {
        const glm::vec3 before = e->transform().position();
        const glm::vec3 toHero = glm::normalize(field.hero->transform().position() - before);
        field.Steps(1);
        const glm::vec3 step = e->transform().position() - before;
        EXPECT_NEAR(glm::length(step), e->_moveSpeed * 0.02f, 1e-4f);
        EXPECT_GT(glm::dot(glm::normalize(step), toHero), 0.999f);
        // Facing the hero, and only turned about the vertical.
        EXPECT_GT(glm::dot(e->transform().forward(), toHero), 0.999f);
        EXPECT_NEAR(e->transform().up().y, 1.0f, 1e-5f);
        field.spawner->DespawnEnemy(&e->gameObject());
    }
}

TEST_F(EnemyBodies, ABossSkillHurtsTheHeroStandingInItsArea) {
    field.spawner->SpawnBoss();
    auto* boss = field.spawner->_enemies.back()->GetComponent<BossController>();
    boss->transform().SetPosition({0, 0, 3});
    field.Steps(1);
    boss->_moveSpeed = 0.0f;  // out of touching reach, inside the skill's
    field.runner.GameSeconds(0.5f);
    ASSERT_FLOAT_EQ(field.player->_curHealth, 100.0f);
    boss->StartSkill();
    field.Steps(2);
    // 30 less the hero's 10 % defence.
    EXPECT_FLOAT_EQ(field.player->_curHealth, 73.0f);
    boss->StopSkill();
    field.runner.GameSeconds(1.0f);
    EXPECT_FLOAT_EQ(field.player->_curHealth, 73.0f);
}

}  // namespace
}  // namespace wg
