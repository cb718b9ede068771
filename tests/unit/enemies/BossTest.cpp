#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyHPSlider.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;

struct BossFight : ::testing::Test {
    explicit BossFight(float step = 1.0f / 64.0f) : field(step) {}

    EnemyField field;
    BossController* boss = nullptr;

    void SetUp() override {
        field.Open();
        field.spawner->StopSpawn();
        field.spawner->progress = 1.0f;
        field.spawner->SpawnBoss();
        boss = field.spawner->_enemies.back()->GetComponent<BossController>();
        boss->transform().SetPosition({0, 0, 1});  // beside the hero: the chase leaves it be
        field.Steps(1);
    }
    ~BossFight() override { BossController::defeatBoss.RemoveAllListeners(); }
};

TEST_F(BossFight, ShowsItsFullBarAndTakesItsTypeWithTheWaveFactors) {
    EXPECT_TRUE(boss->_hpSlider.shown());
    EXPECT_FLOAT_EQ(boss->_hpSlider.value(), 100.0f);
    EXPECT_FLOAT_EQ(boss->_maxHealth, 900.0f);
    EXPECT_FLOAT_EQ(boss->_curHealth, 900.0f);
    EXPECT_FLOAT_EQ(boss->_damage, 20.0f);
    EXPECT_FLOAT_EQ(boss->_moveSpeed, 3.0f);
}

TEST_F(BossFight, SkillStartsOnlyAfterLeavingTheSpawnAreaAndOneAtATime) {
    Animator* animator = boss->_animator;
    ASSERT_NE(animator, nullptr);
    field.runner.GameSeconds(4.0f);
    EXPECT_FALSE(boss->_doSkill);  // still inside the spawn area

    boss->canBeShoot = true;
    field.Steps(1);
    EXPECT_TRUE(boss->_doSkill);
    EXPECT_TRUE(animator->GetBool("Skill"));
    EXPECT_FALSE(boss->_skill->activeSelf());

    // The clip switches the skill on, then ends it; no second skill meanwhile.
    using EnemyTemplates::kSkillOff;
    using EnemyTemplates::kSkillOn;
    field.runner.GameSeconds(kSkillOn + 0.2f);
    EXPECT_EQ(animator->currentState(), "Skill");
    EXPECT_TRUE(boss->_skill->activeSelf());
    EXPECT_TRUE(boss->_doSkill);
    field.runner.GameSeconds(kSkillOff - kSkillOn);
    EXPECT_FALSE(boss->_skill->activeSelf());
    EXPECT_FALSE(boss->_doSkill);
    EXPECT_FALSE(animator->GetBool("Skill"));

    // The next one waits more than 3 s after the end (0.2 s ago).
    field.runner.GameSeconds(2.7f);
    EXPECT_FALSE(boss->_doSkill);
    field.runner.GameSeconds(0.2f);
    EXPECT_TRUE(boss->_doSkill);
}

TEST_F(BossFight, FirstSkillOnTheFirstTickPastThreeSeconds) {
    boss->canBeShoot = true;
    boss->skillTime = 0.0f;
    // 1/64 s a tick: 192 ticks make exactly 3 s, not yet more than 3.
    field.Steps(192);
    EXPECT_FALSE(boss->_doSkill);
    field.Steps(1);
    EXPECT_TRUE(boss->_doSkill);
    EXPECT_FLOAT_EQ(boss->skillTime, 0.0f);
}

TEST_F(BossFight, DefeatIsRaisedOnceAfterTheDeathRoutineAndTheCountedKill) {
    std::vector<double> raisedAt;
    std::vector<float> killsThen;
    BossController::defeatBoss.AddListener(*boss, [&] {
        raisedAt.push_back(Time::time());
        killsThen.push_back(field.spawner->killedEnemy);
    });
    field.Place(field.weak, {30, 0, 30});  // a second enemy: hits count in any stage
    field.Steps(1);
    ASSERT_EQ(field.spawner->curEnemy, 2.0f);

    field.player->_critChance = 0.0f;
    const glm::vec3 fellAt = boss->transform().position();
    const double hitAt = Time::time();
    boss->GetHit(20.0f, 10.0f, 5000.0f);
    EXPECT_TRUE(boss->_dead);
    field.runner.GameSeconds(0.5f);
    boss->GetHit(5.0f);  // blades still cutting the dying boss
    field.runner.GameSeconds(0.5f);
    EXPECT_FALSE(boss->_meshObj->activeSelf());
    EXPECT_TRUE(raisedAt.empty());

    field.runner.GameSeconds(3.0f);
    ASSERT_EQ(raisedAt.size(), 1u);
    EXPECT_NEAR(raisedAt[0] - hitAt, 1.5, 2.0 / 64.0);
    EXPECT_EQ(killsThen[0], 1.0f);
    EXPECT_EQ(field.spawner->killedEnemy, 1.0f);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    // The whole routine ran: its one gem, and no second from an early removal.
    EXPECT_EQ(field.GemsAt(fellAt), 1);
}

// A tile taken away under the boss drops it into the catch below the field:
// the fight cannot end without it, so it comes back at a spawn point, alive
// and uncounted, where an ordinary enemy would go back to the pool.
TEST_F(BossFight, FallingIntoTheCatchBelowTheFieldBringsItBackAtASpawnPoint) {
    int defeats = 0;
    BossController::defeatBoss.AddListener(*boss, [&] { ++defeats; });
    GameObject* drop = field.runner.runtime().CreateObject("Catch");
    drop->tag = "Despawn";
    drop->transform().SetPosition({0, -60, 0});
    drop->AddComponent<BoxCollider>(glm::vec3(400, 20, 400))->SetTrigger(true);

    boss->transform().SetPosition({5, -58, 5});
    boss->GetComponent<Rigidbody>()->SetVelocity({0, -30, 0});
    field.Steps(2);

    const glm::vec3 at = boss->transform().position();
    bool onAPoint = false;
    for (SpawnPoint* point : field.points)
        onAPoint = onAPoint || glm::distance(point->transform().position(), at) < 0.5f;
    EXPECT_TRUE(onAPoint) << at.x << ", " << at.y << ", " << at.z;
    EXPECT_GT(boss->GetComponent<Rigidbody>()->velocity().y, -1.0f);
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_FALSE(boss->_dead);
    EXPECT_EQ(field.spawner->killedEnemy, 0.0f);
    EXPECT_EQ(defeats, 0);
    EXPECT_EQ(field.spawner->_enemies.back(), &boss->gameObject()) << "still chased towards the hero";
}

}  // namespace
}  // namespace wg
