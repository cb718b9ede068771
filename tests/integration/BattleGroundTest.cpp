#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/ScriptedStick.h"
#include "game/world/TerrainsManager.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The battle scene as loaded, on its field of tiles.
class BattleGroundTest : public test::MatchScene {
protected:
    TerrainsManager& terrains() { return *runner.Find<TerrainsManager>(); }
    std::vector<EnemyController*> LiveEnemies() {
        std::vector<EnemyController*> live;
        for (EnemyController* e : runner.runtime().FindObjectsOfType<EnemyController>())
            if (!e->_dead) live.push_back(e);
        return live;
    }
    bool GroundUnder(const glm::vec3& at) {
        for (Collider* c :
             runner.runtime().system<PhysicsWorld>().OverlapSphere(at - glm::vec3(0, 0.3f, 0), 0.1f, false))
            if (c->gameObject().CompareTag("LevelCollider")) return true;
        return false;
    }
    // Steers the hero with a scripted stick instead of the thumb's.
    ScriptedStick& Stick() {
        auto* stick = runner.runtime().CreateObject("ScriptedStick")->AddComponent<ScriptedStick>();
        hero()._joystick = stick;
        return *stick;
    }
};

TEST_F(BattleGroundTest, TheHeroDropsOntoTheGroundAndTheEnemiesStandOnIt) {
    Start();
    ASSERT_NE(runner.Find<TerrainsManager>(), nullptr);
    EXPECT_EQ(terrains().terrains.size(), 1u);
    EXPECT_TRUE(hero().GetComponent<Rigidbody>()->useGravity());
    OpenTimedStage();
    EXPECT_NEAR(hero().transform().position().y, 0.0f, 0.05f) << "he drops in from above the ground";
    EXPECT_TRUE(hero()._grounded);
    EXPECT_TRUE(GroundUnder(hero().transform().position()));

    runner.GameSeconds(8.0f);
    std::vector<EnemyController*> enemies = LiveEnemies();
    ASSERT_GE(enemies.size(), 3u) << "the spawner brought nobody in";
    for (EnemyController* enemy : enemies) {
        const glm::vec3 at = enemy->transform().position();
        EXPECT_NEAR(at.y, 0.0f, 0.05f) << enemy->gameObject().name;
        EXPECT_TRUE(GroundUnder(at));
        ASSERT_NE(enemy->_collider, nullptr);
        EXPECT_FALSE(enemy->_collider->isTrigger()) << "standing on the ground makes an enemy solid";
    }
}

// A fallen hero's collider is a trigger that no longer stands on the ground;
// he must stay where he fell however long the lose screen stays up, and stand
// on the ground again after the revive.
TEST_F(BattleGroundTest, AFallenHeroStaysOnTheGroundUntilRevived) {
    Start();
    OpenTimedStage();
    const glm::vec3 at = hero().transform().position();
    hero().GetHit(at, at, 0.0f, 1.0e9f);
    ASSERT_LE(hero()._curHealth, 0.0f);
    ASSERT_TRUE(runner.GameSeconds(25.0f, 20000));
    EXPECT_NEAR(hero().transform().position().y, 0.0f, 0.05f) << "a fallen hero sank into the ground";

    hero().Revive();
    runner.runtime().clock().timeScale = 1.0f;  // as the revive's screen leaves it
    EXPECT_TRUE(hero().GetComponent<Rigidbody>()->useGravity());
    runner.GameSeconds(1.0f);
    EXPECT_NEAR(hero().transform().position().y, 0.0f, 0.05f);
    EXPECT_TRUE(GroundUnder(hero().transform().position()));
}

TEST_F(BattleGroundTest, WalkingFarKeepsGroundUnderTheHero) {
    Start();
    OpenTimedStage();
    ScriptedStick& stick = Stick();
    hero()._moveSpeed = 40.0f;
    hero()._curHealth = 1e9f;  // the crowd may catch him on the way
    // East, north-east, north, then back south-west past the start.
    stick.script = {{0.0f, 1.0f, 0.0f}, {30.0f, 0.7f, 0.7f}, {55.0f, 0.0f, 1.0f}, {80.0f, -0.7f, -0.7f}};
    std::size_t mostTiles = 0;
    float farthest = 0.0f;
    int fallingFrames = 0;
    for (int frame = 0; frame < 6000; ++frame) {  // 120 s of game time
        runner.Frames(1);
        const glm::vec3 at = hero().transform().position();
        ASSERT_TRUE(GroundUnder(at)) << "no ground at " << at.x << ", " << at.z << " on frame " << frame;
        ASSERT_NEAR(at.y, 0.0f, 0.1f) << "on frame " << frame;
        mostTiles = std::max(mostTiles, terrains().terrains.size());
        farthest = std::max(farthest, glm::length(glm::vec2(at.x, at.z)));
        for (EnemyController* enemy : LiveEnemies()) {
            const float y = enemy->transform().position().y;
            if (y < -30.0f) ++fallingFrames;
            ASSERT_GT(y, -75.0f) << "an enemy fell past the catch under the field";
        }
    }
    EXPECT_GT(farthest, 2000.0f);
    // Corners add up to three tiles each until he reaches a centre.
    EXPECT_LE(mostTiles, 16u) << "tiles behind him are taken away";
    EXPECT_GT(fallingFrames, 0) << "nobody was left behind on a tile taken away: the catch went untested";
}

}  // namespace
}  // namespace wg
