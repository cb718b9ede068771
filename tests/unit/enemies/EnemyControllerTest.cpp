/*
 * Checks what a hit does to an enemy, from the blow to its return to the pool. HitScene sets up a
 * wave and counts the kill and getHit events; the tests then call GetHit either with three
 * arguments, the knock-back hit, or with one, the blade hit, and read health, number, bar,
 * effects, flinch, gems and coins. A death comes in two stages: GetHit marks the enemy dead at
 * once, while the removal and the kill count wait for the field's next step. That is why several
 * tests check once before Steps and again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/CameraLens.h"
#include "game/enemies/DamageText.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemySounds.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;
using Stage = MatchManager::Stage;

// A wave under way with `count` enemies of 25 health on the field; the first is the target.
struct HitScene {
    EnemyField field;
    std::vector<EnemyController*> enemies;
    int kills = 0;
    int sounds = 0;

    // Places the enemies 4 apart in x from x = 8, so three stand at 8, 12 and 16. The stage is set
    // before the wave opens, spawning is stopped so that the live count stays as placed, and a
    // zero critical chance keeps the damage exact. Call it once per scene: each call adds enemies
    // and listeners to those already there.
    void Spread(int count, Stage stage = Stage::Main) {
        field.match->_stage = stage;
        field.Open();
        field.spawner->StopSpawn();
        field.spawner->progress = 0.5f;
        field.player->_critChance = 0.0f;
        for (int i = 0; i < count; ++i) enemies.push_back(field.Place(field.weak, {8.0f + 4.0f * i, 0, 8}));
        // Both events are static, shared by every scene, and the lambdas hold this scene's
        // address, so a scene must not be copied or moved after Spread.
        EnemySpawner::kill.AddListener(*field.spawner, [this] { ++kills; });
        EnemySounds::getHit.AddListener(*field.spawner, [this] { ++sounds; });
        field.Steps(1);
        // Whether a knock-back hit counts depends on how many enemies are live, so the count has
        // to agree before a test starts hitting.
        ASSERT_EQ(field.spawner->curEnemy, static_cast<float>(count));
    }
    EnemyController& target() { return *enemies.front(); }
    // The flinch asked of the enemy's model.
    bool Flinched() { return target()._model && target()._model->flinching(); }
};

struct EnemyHits : ::testing::Test, HitScene {};

// Which knock-back hits count: a full hit with everything, the quiet one of
// the last enemy of the kill phase, or none at all.
TEST(EnemyHitGate, FollowsTheLiveCountAndTheStage) {
    enum class Outcome { Full, Quiet, Ignored };
    const struct {
        int live;
        Stage stage;
        Outcome outcome;
    } cases[] = {
        {2, Stage::Main, Outcome::Full},      {3, Stage::BossFight, Outcome::Full},
        {2, Stage::KillThem, Outcome::Full},  {1, Stage::BossFight, Outcome::Full},
        {1, Stage::KillThem, Outcome::Quiet}, {1, Stage::Main, Outcome::Ignored},
        {1, Stage::Start, Outcome::Ignored},  {1, Stage::Win, Outcome::Ignored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.live << " live, stage " << static_cast<int>(c.stage));
        // A new scene for each case: health, counters and pool start afresh, and the old field's
        // destructor clears Ticker::OnTick before the next one is built.
        HitScene scene;
        scene.Spread(c.live, c.stage);
        scene.field.player->_critChance = 1.0f;
        scene.field.player->_vamp = 0.5f;
        scene.field.player->_curHealth = 50.0f;
        EnemyController& enemy = scene.target();
        enemy.GetHit(12.0f, 6.0f, 10.0f);

        const bool full = c.outcome == Outcome::Full;
        // The critical is certain, so a full hit doubles 10 to 20 and leaves 5 of 25. The quiet
        // hit takes the plain 10 and leaves 15 in spite of that chance; an ignored one leaves all
        // 25.
        const float health = full ? 5.0f : c.outcome == Outcome::Quiet ? 15.0f : 25.0f;
        EXPECT_FLOAT_EQ(enemy._curHealth, health);
        EXPECT_EQ(enemy.damageText.showing(), full);
        EXPECT_EQ(enemy._hpSlider.shown(), full);
        EXPECT_EQ(scene.field.hitEffect->playCount, full ? 1 : 0);
        EXPECT_EQ(scene.Flinched(), full);
        EXPECT_EQ(scene.sounds, full ? 1 : 0);
        // Life steal gives half of the plain 10, so 50 becomes 55; a quiet or ignored hit gives
        // nothing back.
        EXPECT_FLOAT_EQ(scene.field.player->_curHealth, full ? 55.0f : 50.0f);
    }
}

TEST_F(EnemyHits, TheLastEnemyOfTheKillPhaseDiesSilently) {
    Spread(1, Stage::KillThem);
    // Close to the hero at the origin, so that it does not walk off before the second gem falls:
    // GemsAt accepts a gem only within 1e-4 of the spot.
    target().transform().SetPosition({1, 0, 1});
    target().GetHit(12.0f, 6.0f, 30.0f);
    EXPECT_TRUE(target()._dead);
    EXPECT_FALSE(target().damageText.showing());
    EXPECT_FALSE(target()._hpSlider.shown());
    EXPECT_EQ(field.deathEffect->playCount, 0);
    EXPECT_EQ(sounds, 0);
    // The silent death leaves out number, bar, effect and sound but not the gems: one falls at
    // once, the other with the removal.
    EXPECT_EQ(field.GemsAt({1, 0, 1}), 1);
    field.Steps(1);
    EXPECT_FALSE(target().gameObject().activeSelf());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(field.GemsAt({1, 0, 1}), 2);
}

TEST_F(EnemyHits, ALoneEnemyShrugsOffKnockBackHitsButNotBlades) {
    Spread(1);
    target().GetHit(12.0f, 6.0f, 10.0f);
    EXPECT_FLOAT_EQ(target()._curHealth, 25.0f);
    EXPECT_FALSE(target().damageText.showing());
    EXPECT_EQ(field.hitEffect->playCount, 0);

    // The one-argument hit does not go by the live count and stage, so in the same scene it lands:
    // 25 - 10 = 15.
    target().GetHit(10.0f);
    EXPECT_FLOAT_EQ(target()._curHealth, 15.0f);
    EXPECT_TRUE(target()._hpSlider.shown());
    EXPECT_EQ(field.hitEffect->playCount, 1);
}

TEST_F(EnemyHits, AFullHitShowsNumberBarEffectAndFlinch) {
    Spread(2);
    target().transform().SetPosition({3, 0, -4});
    target().GetHit(12.0f, 6.0f, 10.0f);
    EXPECT_FLOAT_EQ(target()._curHealth, 15.0f);
    EXPECT_FALSE(target()._dead);
    EXPECT_TRUE(target().damageText.showing());
    EXPECT_EQ(target().damageText.shownText, "10");
    ASSERT_TRUE(target()._hpSlider.shown());
    // The slider counts in percent, not in health points: 15 of 25 left reads 60 of 100, which
    // makes the drawn fill 0.6.
    EXPECT_FLOAT_EQ(target()._hpSlider.value(), 60.0f);
    EXPECT_FLOAT_EQ(target()._hpSlider.maxValue(), 100.0f);
    // The scene draws it at that fill.
    const auto drawn = field.feedback->Place(CameraLens{}.LookAt({0, 30, -20}, {0, 0, 0}, {0, 1, 0}, 0.5625f),
                                             {540, 960}, 0.5f);
    ASSERT_EQ(drawn.size(), 2u) << "the bar and the number";
    for (const EnemyFeedback::Placed& p : drawn) {
        if (p.bar) {
            EXPECT_FLOAT_EQ(p.fill, 0.6f);
        }
    }
    EXPECT_EQ(field.hitEffect->playCount, 1);
    EXPECT_EQ(field.hitEffect->transform().position(), glm::vec3(3, 0, -4));
    ASSERT_NE(field.hitEffect->particleSystem, nullptr);
    EXPECT_GT(field.hitEffect->particleSystem->particleCount(), 0);
    ASSERT_NE(field.deathEffect->particleSystem, nullptr);
    EXPECT_EQ(field.deathEffect->particleSystem->particleCount(), 0);
    EXPECT_EQ(field.deathEffect->playCount, 0);
    EXPECT_TRUE(Flinched());
    field.runner.Frames(1);
    // Its drawn instance is in the flinch, under way.
    const glm::vec4 pose = target()._model->Instance().pose;
    EXPECT_GT(pose.y, 0.0f);
    // z is the time since the flinch began: above zero because a frame has passed, below
    // kFlinchLength because it has not ended.
    EXPECT_GT(pose.z, 0.0f);
    EXPECT_LT(pose.z, InstancePose::kFlinchLength);
    EXPECT_FLOAT_EQ(enemies[1]->_curHealth, 25.0f);
}

TEST_F(EnemyHits, CriticalsDoubleTheBlowButLifeStealCountsItPlain) {
    const struct {
        float critChance;
        float health;
        const char* text;
        glm::vec4 colour;
    } cases[] = {
        {0.0f, 15.0f, "10", glm::vec4(1.0f)},
        {1.0f, 5.0f, "Crit!\n20", DamageText::Colour(true)},
    };
    Spread(3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].critChance);
        // Each case needs its own enemy: one already hit would start at 15 health and still be
        // showing a number, which refuses the next.
        EnemyController& enemy = *enemies[i];
        field.player->_critChance = cases[i].critChance;
        field.player->_vamp = 0.5f;
        field.player->_curHealth = 50.0f;
        enemy.GetHit(12.0f, 6.0f, 10.0f);
        EXPECT_FLOAT_EQ(enemy._curHealth, cases[i].health);
        EXPECT_EQ(enemy._getCrit, cases[i].critChance > 0.5f);
        EXPECT_EQ(enemy.damageText.shownText, cases[i].text);
        EXPECT_EQ(enemy.damageText.shownColor, cases[i].colour);
        // Half of the plain 10 in both cases; counting the doubled 20 would give 60.
        EXPECT_FLOAT_EQ(field.player->_curHealth, 55.0f);
    }
}

TEST_F(EnemyHits, AnOrdinaryKillDropsTwoGemsWhereItDiedAndPaysOnce) {
    Spread(2);
    field.spawner->goldPerEnemy = 2.5f;
    field.player->coins = 1.0f;
    target().transform().SetPosition({1, 0, -1});  // beside the hero: the chase leaves it be
    target().GetHit(1.0f, 0.0f, 100.0f);
    EXPECT_EQ(field.GemsAt({1, 0, -1}), 1);  // the death routine's, at once
    field.Steps(1);
    EXPECT_EQ(field.GemsAt({1, 0, -1}), 2);  // and the removal's
    EXPECT_EQ(field.xpSpawner->listXP.size(), 2u);
    EXPECT_EQ(kills, 1);
    // The starting coin plus 2.5 for one kill. The hundred steps that follow must add neither gold
    // nor gems.
    EXPECT_FLOAT_EQ(field.player->coins, 3.5f);
    field.Steps(100);
    EXPECT_EQ(field.xpSpawner->listXP.size(), 2u);
    EXPECT_FLOAT_EQ(field.player->coins, 3.5f);
}

TEST_F(EnemyHits, AKilledEnemyIsTakenBackOnTheNextTickAndCountedOnce) {
    Spread(3);
    GameObject& body = target().gameObject();
    // The target is listed twice, so the removal has to take out every entry for it and not just
    // the first.
    field.spawner->canBeShootList = {&target(), enemies[1], &target()};
    target().transform().SetPosition({-5, 0, 2});

    target().GetHit(12.0f, 6.0f, 30.0f);
    EXPECT_TRUE(target()._dead);
    EXPECT_FALSE(target()._hpSlider.shown());
    EXPECT_EQ(field.deathEffect->playCount, 1);
    EXPECT_EQ(field.deathEffect->transform().position(), glm::vec3(-5, 0, 2));
    EXPECT_GT(field.deathEffect->particleSystem->particleCount(), 0);
    // The puff is in the fallen enemy's colour, sparks fly with it.
    const glm::vec3 tint(target().GetComponent<EnemyModel>()->tint());
    EXPECT_EQ(glm::vec3(field.deathEffect->particleSystem->startColorAlt), tint * 0.7f);
    const auto effects = field.deathEffect->gameObject().GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(effects.size(), 2u);
    for (const ParticleSystem* effect : effects) EXPECT_GT(effect->particleCount(), 0);
    // The killing blow plays the death effect in place of the hit effect and the flinch.
    EXPECT_EQ(field.hitEffect->playCount, 0);
    EXPECT_FALSE(Flinched());
    // The corpse takes no more full hits before it is gone.
    target().GetHit(12.0f, 6.0f, 30.0f);
    // 25 - 30 = -5 from the first blow alone; a second one let through would leave -35.
    EXPECT_FLOAT_EQ(target()._curHealth, -5.0f);
    EXPECT_EQ(field.deathEffect->playCount, 1);
    EXPECT_EQ(kills, 0);

    field.Steps(1);
    EXPECT_FALSE(body.activeSelf());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(field.spawner->killedEnemy, 1.0f);
    EXPECT_EQ(field.ActiveEnemies(), 2);
    EXPECT_EQ(std::count(field.spawner->_enemies.begin(), field.spawner->_enemies.end(), &body), 0);
    EXPECT_EQ(field.spawner->canBeShootList, std::vector<EnemyController*>{enemies[1]});
    // The removal also readies the object for its next use: the dead flag is cleared and health is
    // back at 25 while it is still in the pool.
    EXPECT_FALSE(target()._dead);
    EXPECT_FLOAT_EQ(target()._curHealth, 25.0f);

    EXPECT_FALSE(target()._model->shown());

    // Nothing more happens to it while it waits in the pool.
    field.Steps(100);
    EXPECT_EQ(kills, 1);
    // Handed out again, it shows its model once more.
    EXPECT_EQ(field.Place(field.weak, {0, 0, 9}), &target());
    EXPECT_TRUE(target()._model->shown());
    EXPECT_FALSE(target().damageText.showing());
}

TEST_F(EnemyHits, BladesKillEvenALoneEnemyAndCutADyingOneWithoutASecondDeath) {
    Spread(1);
    target().GetHit(30.0f);
    target().GetHit(20.0f);  // no dead check on this path: it lands, but dies only once
    EXPECT_TRUE(target()._dead);
    EXPECT_FLOAT_EQ(target()._curHealth, -25.0f);
    // The effect plays for each blow that leaves health at or below zero, here at -5 and again at
    // -25, while the kill below is counted once.
    EXPECT_EQ(field.deathEffect->playCount, 2);
    field.Steps(2);
    EXPECT_FALSE(target().gameObject().activeSelf());
    EXPECT_EQ(kills, 1);
    // The pool is back at its warm-up stock; taking the same enemy back twice would leave one too
    // many.
    EXPECT_EQ(field.spawner->_enemyPool->countInactive(), EnemySpawner::kWarmUp);
}

TEST_F(EnemyHits, TakingBackAnEnemyThatIsAlreadyPooledCountsNothingAndKeepsItOnce) {
    Spread(2);
    GameObject* first = &target().gameObject();
    field.spawner->DespawnEnemy(first);
    field.spawner->DespawnEnemy(first);
    // A despawn by hand counts as a kill just as a death does, but only for the first of the two
    // calls.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(field.spawner->killedEnemy, 1.0f);
    // Handed out twice, one object would be two enemies at once.
    EnemyController* a = field.Place(field.weak, {0, 0, 9});
    EnemyController* b = field.Place(field.weak, {0, 0, 12});
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace wg
