#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemies/EnemyController.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The first wave of the forest in the real battle scene, the hero standing
// still: the spawner brings enemies in, they close in and hurt him, they
// become targets on leaving the spawn areas, and every kill pays its coins.
class EnemyWaveTest : public test::MatchScene {
protected:
    std::vector<EnemyController*> Live() {
        std::vector<EnemyController*> live;
        Transform* pool = spawner()._poolParent;
        for (int i = 0; i < pool->childCount(); ++i) {
            GameObject& o = pool->GetChild(i).gameObject();
            if (o.activeInHierarchy())
                if (auto* e = o.GetComponent<EnemyController>(); e && !e->_dead) live.push_back(e);
        }
        return live;
    }
    float NearestEnemy() {
        float best = 1e9f;
        for (EnemyController* e : Live())
            best = std::min(best, glm::distance(e->transform().position(), hero().transform().position()));
        return best;
    }
};

TEST_F(EnemyWaveTest, AWaveComesChasesHurtsTheHeroAndItsKillsPay) {
    Start();
    OpenTimedStage();
    const float full = hero()._curHealth;
    ASSERT_GT(spawner().goldPerEnemy, 0.0f);

    ASSERT_TRUE(runner.Until([&] { return hero()._curHealth < full; }, 1500)) << "nobody reached the hero";
    EXPECT_GE(spawner().curEnemy, 2.0f);
    EXPECT_LT(NearestEnemy(), 2.6f);
    // They stand on the field, not under it.
    for (EnemyController* e : Live())
        EXPECT_NEAR(e->transform().position().y, 0.0f, 0.5f) << e->gameObject().name;

    // Out of the spawn areas, they are the aimed weapons' targets.
    EXPECT_FALSE(spawner().canBeShootList.empty());
    for (EnemyController* e : spawner().canBeShootList) EXPECT_TRUE(e->canBeShoot);

    // The scene's weapons are harmless here, so the kills are ours: each is paid once.
    ASSERT_EQ(spawner().killedEnemy, 0.0f);
    std::vector<EnemyController*> victims = Live();
    ASSERT_GE(victims.size(), 3u);
    victims.resize(3);
    for (EnemyController* e : victims) e->GetHit(1.0f, 0.0f, 1e6f);
    runner.Frames(2);
    for (EnemyController* e : victims) EXPECT_FALSE(e->gameObject().activeSelf());
    EXPECT_EQ(spawner().killedEnemy, 3.0f);
    EXPECT_NEAR(hero().coins, 3.0f * spawner().goldPerEnemy, 1e-4f);
}

}  // namespace
}  // namespace wg
