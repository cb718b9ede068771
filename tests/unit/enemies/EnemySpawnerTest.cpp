/*
 * Drives the enemy spawner through a small scene, EnemyField, and checks which type it draws, when
 * it spawns, how enemies chase, and what happens when they are taken back. A test sets the
 * spawner's public state, such as progress, wavenum or pause, then advances the scene a fixed
 * number of steps and reads the results. What Open reads, such as the match's factors or the boss
 * templates, has to be set before Open is called. StopSpawn keeps timed spawns out of the tests
 * that place enemies by hand. Checks made straight after a call pin what it does at once; those
 * after a further step pin what the step does.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "game/enemies/EnemyHPSlider.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "unit/enemies/EnemyField.h"

namespace wg {
namespace {

using test::EnemyField;
using test::MakeType;

// SpawnRandomizer's shares by base, for five types; index = type, value = percent.
struct ShareCase {
    float progress;
    std::array<double, 5> percent;
};

TEST(SpawnRandomizer, SharesFollowTheWaveProgress) {
    // The base is progress times the last index, 4: 0.25 gives base 1, so type 1 takes 80 and type
    // 0 the remaining 20. The two halves, 2.5 and 3.5, both go to the even neighbour, which
    // rounding halves up would not do for 2.5.
    const ShareCase cases[] = {
        {0.0f, {100, 0, 0, 0, 0}},    {0.25f, {20, 80, 0, 0, 0}},
        {0.5f, {15, 20, 65, 0, 0}},   {0.625f, {15, 20, 65, 0, 0}},   // base 2.5 rounds to 2
        {0.75f, {10, 15, 20, 55, 0}}, {0.875f, {5, 10, 15, 20, 50}},  // base 3.5 rounds to 4
        {1.0f, {5, 10, 15, 20, 50}},
    };
    EnemyField field;
    field.spawner->enemyTypes.clear();
    for (int i = 0; i < 5; ++i) field.spawner->enemyTypes.push_back(MakeType("t", i, 1, 1, 1));
    constexpr int kDraws = 100000;
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.progress);
        field.spawner->progress = c.progress;
        std::array<int, 5> counts{};
        for (int i = 0; i < kDraws; ++i) {
            int type = EnemySpawnerAccess::Randomize(*field.spawner);
            // These two must stop the test rather than just report, because type indexes counts on
            // the next line.
            ASSERT_GE(type, 0);
            ASSERT_LT(type, 5);
            ++counts[type];
        }
        // With 100000 draws the standard deviation of a share is at most about 0.16 points, so a
        // tolerance of one point leaves over six deviations and chance should not fail the test.
        for (int t = 0; t < 5; ++t)
            EXPECT_NEAR(100.0 * counts[t] / kDraws, c.percent[t], 1.0) << "type " << t;
    }
}

// With a single type the last index is 0, so the base stays 0 at any progress and no draw may
// point past the list.
TEST(SpawnRandomizer, OneTypeIsAlwaysThatType) {
    EnemyField field;
    field.spawner->enemyTypes = {field.weak};
    for (float p : {0.0f, 0.5f, 1.0f}) {
        field.spawner->progress = p;
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(EnemySpawnerAccess::Randomize(*field.spawner), 0);
    }
}

// Open is not called, so the counts show what start-up alone leaves behind. The warm-up enemies
// end up inactive in the pool, and putting them there must not raise the kill event or
// killedEnemy, although a take-back during a wave does both.
TEST(EnemySpawner, WarmUpFillsThePoolWithoutCountingKills) {
    EnemyField field;
    int kills = 0;
    EnemySpawner::kill.AddListener(*field.spawner, [&] { ++kills; });
    field.runner.Frames(1);
    EXPECT_FALSE(field.spawnerObject->activeSelf());
    EXPECT_EQ(field.pool->childCount(), EnemySpawner::kWarmUp);
    EXPECT_EQ(field.ActiveEnemies(), 0);
    EXPECT_EQ(field.spawner->_enemyPool->countInactive(), EnemySpawner::kWarmUp);
    EXPECT_TRUE(field.spawner->_enemies.empty());
    EXPECT_EQ(field.spawner->killedEnemy, 0.0f);
    EXPECT_EQ(kills, 0);
}

// Ticks from the last spawn to the next, with a step that is exact in binary.
int TicksToNextSpawn(EnemyField& field) {
    // A spawn is noticed by the list growing, so nothing may be taken back while waiting or the
    // new enemy would be hidden.
    size_t before = field.spawner->_enemies.size();
    for (int t = 1; t <= 200; ++t) {
        field.Steps(1);
        if (field.spawner->_enemies.size() > before) return t;
    }
    // No case expects -1, so a spawner that never spawns fails the comparison instead of hanging
    // the test.
    return -1;
}

TEST(EnemySpawner, SpawnIntervalShrinksWithProgressAndWaves) {
    struct Case {
        int wave;
        float progress;
        int ticks;  // first tick whose timer is past (1 - progress) / (wave + 1), at 1/64 s a tick
    };
    const Case cases[] = {
        {0, 0.0f, 65},  // 1 s: 64 ticks reach exactly 1, the next one is past it
        {0, 0.5f, 33},  // 0.5 s
        {2, 0.0f, 22},  // 1/3 s
        {1, 0.5f, 17},  // 0.25 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wave " << c.wave << " progress " << c.progress);
        // A 1/64 s step adds up without rounding error, so the tick on which the timer passes its
        // limit is exact. For wave 2 the limit of 1/3 s is 21.33 ticks, hence 22.
        EnemyField field(1.0f / 64.0f);
        field.Open(100.0f);
        field.spawner->wavenum = c.wave;
        field.spawner->progress = c.progress;
        // pause is the spawn timer; clearing it makes the count start from a known zero.
        field.spawner->pause = 0.0f;
        EXPECT_EQ(TicksToNextSpawn(field), c.ticks);
        // The same count again shows that a spawn sets the timer back to zero. If the excess were
        // carried over, the first case would overshoot by 1/64 s and need 64 ticks the second
        // time, not 65.
        EXPECT_EQ(TicksToNextSpawn(field), c.ticks);
    }
}

TEST(EnemySpawner, StoppedSpawningKeepsTheTimerRunning) {
    EnemyField field(1.0f / 64.0f);
    field.Open(100.0f);
    field.spawner->progress = 0.5f;
    field.spawner->StopSpawn();
    field.spawner->pause = 0.0f;
    // 100 ticks are about 1.56 s, well past the 0.5 s interval. The timer is therefore already due
    // when spawning is allowed again, and one step is enough; a timer that had stood still would
    // need 33.
    field.Steps(100);
    EXPECT_TRUE(field.spawner->_enemies.empty());
    field.spawner->AllowSpawn();
    field.Steps(1);
    EXPECT_EQ(field.spawner->_enemies.size(), 1u);
}

TEST(EnemySpawner, WaveLimitHoldsUntilOneIsTakenBackAndRecounted) {
    EnemyField field(1.0f / 64.0f);
    field.Open(10.0f);
    // The interval is at most 0.01 s, shorter than the 1/64 s tick.
    field.spawner->progress = 0.99f;  // a spawn every tick the limit allows
    field.Steps(40);
    EXPECT_EQ(field.ActiveEnemies(), 10);
    EXPECT_EQ(field.spawner->curEnemy, 10.0f);
    field.Steps(20);
    EXPECT_EQ(field.ActiveEnemies(), 10);

    // DespawnEnemy leaves curEnemy alone. The tick compares that count with the limit first and
    // recounts afterwards, so a freed place is filled on the second tick, not the first.
    field.spawner->DespawnEnemy(field.spawner->_enemies.front());
    EXPECT_EQ(field.spawner->curEnemy, 10.0f);  // not recounted yet
    field.Steps(1);                             // this tick still sees 10; its recount sees 9
    EXPECT_EQ(field.ActiveEnemies(), 9);
    field.Steps(1);
    EXPECT_EQ(field.ActiveEnemies(), 10);
}

TEST(EnemySpawner, ChaseStepsOnlyEnemiesFartherThanTwoUnits) {
    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    field.hero->transform().SetPosition({0, 0, 0});
    EnemyController* near = field.Place(field.weak, {1.9f, 0, 0});
    EnemyController* far = field.Place(field.weak, {0, 0, -2.1f});
    // Tipped forward: the heading follows the hero, the pitch stays.
    far->transform().SetEulerAngles({10.0f, 90.0f, 0.0f});
    field.Steps(1);

    // Compared exactly: inside two units the enemy must not move at all, not even slightly.
    EXPECT_EQ(near->transform().position(), glm::vec3(1.9f, 0, 0));
    ASSERT_FLOAT_EQ(far->_moveSpeed, 5.0f);
    glm::vec3 p = far->transform().position();
    // 5 units/s for one 0.02 s step: 0.1 units, mostly towards the hero.
    EXPECT_NEAR(glm::length(p - glm::vec3(0, 0, -2.1f)), 0.1f, 1e-4f);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_GT(p.z, -2.1f);
    // The hero lies towards +z from the far enemy, so its heading turns from 90 to 0 while the
    // pitch of 10 stays. fmod lets a heading reported as 360 count as 0.
    glm::vec3 euler = far->transform().eulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(euler.y, 360.0f), 0.0f, 1e-3f);
}

TEST(EnemySpawner, ChaseStepScalesWithTheEnemysSpeed) {
    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    // Set before the enemy is placed, so the strong type's 4 units a second become 6.
    field.spawner->enemiesSpeedMultiplier = 1.5f;
    EnemyController* e = field.Place(field.strong, {0, 0, 10});
    field.Steps(1);
    EXPECT_FLOAT_EQ(e->_moveSpeed, 6.0f);
    EXPECT_NEAR(e->transform().position().z, 10.0f - 6.0f * 0.02f, 1e-4f);
    // A slowing aura divides the speed; the step follows.
    e->_moveSpeed /= 2.0f;
    // The speed is now 3, so this step adds 0.06 to the first one's 0.12. The total of 0.18 is
    // written as 9 * 0.02, and it shows that the step does not put the old speed back.
    field.Steps(1);
    EXPECT_NEAR(e->transform().position().z, 10.0f - 9.0f * 0.02f, 1e-4f);
}

TEST(EnemySpawner, TakeBackCountsKillsOnlyDuringTheWave) {
    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    int kills = 0;
    EnemySpawner::kill.AddListener(*field.spawner, [&] { ++kills; });
    EnemyController* a = field.Place(field.weak, {5, 0, 5});
    EnemyController* b = field.Place(field.weak, {5, 0, -5});
    // a is listed twice on purpose: taking it back has to remove both entries and leave b.
    field.spawner->canBeShootList = {a, b, a};

    field.spawner->goldPerEnemy = 1.5f;
    field.player->coins = 0.0f;
    // At progress 0 the wave has not begun, so a take-back clears the enemy away but gives no
    // kill, event or gold. The same call at 0.3 gives all three.
    field.spawner->progress = 0.0f;
    field.spawner->DespawnEnemy(&a->gameObject());
    EXPECT_EQ(field.spawner->killedEnemy, 0.0f);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(field.player->coins, 0.0f);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(field.spawner->canBeShootList, std::vector<EnemyController*>{b});

    field.spawner->progress = 0.3f;
    field.spawner->DespawnEnemy(&b->gameObject());
    EXPECT_EQ(field.spawner->killedEnemy, 1.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(field.player->coins, 1.5f);
    EXPECT_TRUE(field.spawner->_enemies.empty());
    EXPECT_TRUE(field.spawner->canBeShootList.empty());
}

TEST(EnemySpawner, PoolHandsOutTheLastReturnedAndKeepsAtMostFifty) {
    EnemyField field;
    field.Open(100.0f);
    field.spawner->StopSpawn();
    EnemyController* a = field.Place(field.weak, {5, 0, 5});
    EnemyController* b = field.Place(field.weak, {5, 0, 6});
    field.spawner->DespawnEnemy(&a->gameObject());
    field.spawner->DespawnEnemy(&b->gameObject());
    // b went back last and so comes out first, then a: the pool works as a stack.
    EXPECT_EQ(field.Place(field.weak, {0, 0, 9}), b);
    EXPECT_EQ(field.Place(field.weak, {0, 0, 9}), a);

    // 60 out at once, all back: ten are destroyed.
    std::vector<GameObject*> out;
    while (field.spawner->_enemies.size() < 60) field.Place(field.weak, {0, 0, 9});
    // The loop needs its own copy, because DespawnEnemy removes entries from _enemies while it
    // runs.
    out = field.spawner->_enemies;
    for (GameObject* o : out) field.spawner->DespawnEnemy(o);
    EXPECT_EQ(field.spawner->_enemyPool->countInactive(), EnemySpawner::kPoolMax);
    field.Steps(1);
    EXPECT_EQ(field.pool->childCount(), EnemySpawner::kPoolMax);
}

TEST(EnemySpawner, TakesTheOpeningWavesFactorsFromTheMatch) {
    EnemyField field;
    // The factors are written to the match before Open, which is when the spawner takes them over.
    // The weak type's 25 health, 4 damage and speed of 5 then become 50, 12 and 2.5.
    field.match->_waveData.enemiesHealthMultiplier = 2.0f;
    field.match->_waveData.enemiesDamageMultiplier = 3.0f;
    field.match->_waveData.enemiesSpeedMultiplier = 0.5f;
    field.Open();
    EXPECT_FLOAT_EQ(field.spawner->enemiesHealthMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(field.spawner->enemiesDamageMultiplier, 3.0f);
    EXPECT_FLOAT_EQ(field.spawner->enemiesSpeedMultiplier, 0.5f);
    EnemyController* e = field.Place(field.weak, {9, 0, 9});
    field.Steps(1);
    EXPECT_FLOAT_EQ(e->_maxHealth, 50.0f);
    EXPECT_FLOAT_EQ(e->_curHealth, 50.0f);
    EXPECT_FLOAT_EQ(e->_damage, 12.0f);
    EXPECT_FLOAT_EQ(e->maxSpeed, 2.5f);
    EXPECT_FLOAT_EQ(e->_moveSpeed, 2.5f);
}

TEST(EnemySpawner, ReusedEnemyTakesItsNewTypeAndFullHealth) {
    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    EnemyController* e = field.Place(field.weak, {9, 0, 9});
    // A second enemy keeps e from being alone on the field, so that the hit below counts: 25 - 7
    // leaves 18 and brings up the health bar.
    field.Place(field.weak, {-9, 0, 9});
    field.Steps(1);
    e->GetHit(7.0f);
    ASSERT_FLOAT_EQ(e->_curHealth, 18.0f);
    ASSERT_TRUE(e->_hpSlider.shown());
    field.spawner->DespawnEnemy(&e->gameObject());

    EnemyController* again = field.Place(field.strong, {9, 0, 9});
    // The rest means something only if the pool handed back the very same object. No step follows
    // the placing, so the new look, health and damage must be there at once and the old bar gone.
    ASSERT_EQ(again, e);
    ASSERT_NE(e->_model, nullptr);
    EXPECT_EQ(e->_model->look(), EnemyModels::Variant(field.strong->enemyNumber()));
    // Guards the check above, which would prove nothing if both types wore the same look.
    EXPECT_NE(e->_model->look(), EnemyModels::Variant(field.weak->enemyNumber()));
    EXPECT_TRUE(e->_model->shown());
    EXPECT_EQ(e->_meshObj, &e->gameObject());
    EXPECT_FLOAT_EQ(e->_maxHealth, 60.0f);
    EXPECT_FLOAT_EQ(e->_curHealth, 60.0f);
    EXPECT_FLOAT_EQ(e->_damage, 12.0f);
    EXPECT_FALSE(e->_hpSlider.shown());
}

TEST(EnemySpawner, NewWaveEmptiesTheFieldAndThePool) {
    EnemyField field;
    field.Open();
    field.spawner->StopSpawn();
    // At this progress an ordinary take-back would count as a kill, so the unchanged total below
    // shows that clearing the field for a new wave does not.
    field.spawner->progress = 0.7f;
    EnemyController* a = field.Place(field.weak, {5, 0, 5});
    field.spawner->canBeShootList.push_back(a);
    field.spawner->SpawnBoss();
    float kills = field.spawner->killedEnemy;

    field.spawner->NewWave(25);
    EXPECT_EQ(field.spawner->killedEnemy, kills);
    EXPECT_EQ(field.spawner->maxEnemy, 25.0f);
    EXPECT_EQ(field.spawner->progress, 0.0f);
    EXPECT_TRUE(field.spawner->_enemies.empty());
    EXPECT_TRUE(field.spawner->canBeShootList.empty());
    // The enemies are not kept for reuse: the pool is empty too, and after a step its parent
    // object has no children left, the boss included.
    EXPECT_EQ(field.spawner->_enemyPool->countInactive(), 0);
    field.Steps(1);
    EXPECT_EQ(field.pool->childCount(), 0);
}

// The three templates carry three boss types; each wears the look its type names.
TEST(EnemySpawner, BossTemplateFollowsTheWaveIndex) {
    // Waves 4 and 6 pick the second and third template; the other waves tried here, 0, 3 and 5,
    // fall back to the first.
    const std::pair<int, const char*> cases[] = {
        {0, "BossTreant"}, {4, "BossWyrm"}, {5, "BossTreant"}, {6, "BossWarlord"}, {3, "BossTreant"}};
    for (auto [wave, name] : cases) {
        SCOPED_TRACE(wave);
        EnemyField field;
        field.spawner->_bosses.clear();
        for (int look = 0; look < 3; ++look)
            field.spawner->_bosses.push_back(EnemyTemplates::Boss(
                look, MakeType(("boss " + std::to_string(look)).c_str(), look, 3.0f, 900.0f, 20.0f)));
        field.Open();
        field.spawner->StopSpawn();
        field.spawner->wavenum = wave;
        float before = field.spawner->curEnemy;
        field.spawner->SpawnBoss();
        // A boss is added to curEnemy at once, without waiting for the recount in the next tick.
        EXPECT_EQ(field.spawner->curEnemy, before + 1.0f);
        ASSERT_FALSE(field.spawner->_enemies.empty());
        GameObject* boss = field.spawner->_enemies.back();
        EXPECT_EQ(boss->name, name);
        EXPECT_EQ(boss->parent(), field.pool);
        EXPECT_NE(boss->GetComponent<BossController>(), nullptr);
    }
}

// A chapter whose scene names one boss type for every boss wave shows that type's own
// look at each of them (the ice's wyrm is no tree painted blue).
TEST(EnemySpawner, EveryTemplateOfOneBossTypeWearsThatTypesLook) {
    EnemyField field;
    const auto wyrm = MakeType("wyrm", 1, 3.0f, 900.0f, 20.0f);
    field.spawner->_bosses.clear();
    // The template number differs but the type is shared, so a look taken from the number instead
    // of the type would show up as a wrong name.
    for (int i = 0; i < 3; ++i) field.spawner->_bosses.push_back(EnemyTemplates::Boss(i, wyrm));
    field.Open();
    field.spawner->StopSpawn();
    // These waves pick the first, second and third template in turn.
    for (int wave : {0, 4, 6}) {
        field.spawner->wavenum = wave;
        field.spawner->SpawnBoss();
        EXPECT_EQ(field.spawner->_enemies.back()->name, "BossWyrm") << wave;
    }
}

TEST(EnemySpawner, BonusesReappearAtASpawnPointAtTheHerosHeight) {
    EnemyField field;
    field.hero->transform().SetPosition({3, 1.5f, 3});
    GameObject* coin = field.runner.runtime().CreateObject("Coin");
    GameObject* gem = field.runner.runtime().CreateObject("Gem");
    GameObject* potion = field.runner.runtime().CreateObject("Potion");
    field.spawner->_coin = coin;
    field.spawner->_gem = gem;
    field.spawner->_potion = potion;
    field.Open();
    // The coin is switched off and is due to return, while the gem stays active and must keep the
    // place it is given next.
    coin->SetActive(false);
    gem->transform().SetPosition({7, 0, 7});
    field.spawner->AllowSpawn();
    field.Steps(240);  // 4.8 s: not yet
    EXPECT_FALSE(coin->activeSelf());
    // 255 steps of 0.02 s make 5.1 s, so the coin has to return between 4.8 and 5.1 s.
    field.Steps(15);
    ASSERT_TRUE(coin->activeSelf());
    glm::vec3 at = coin->transform().position();
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    // The height comes from the hero, so just x and z are matched against the spawn points, and
    // exactly, since they should be taken over unchanged.
    bool onPoint = false;
    for (SpawnPoint* p : field.points)
        onPoint |= p->transform().position().x == at.x && p->transform().position().z == at.z;
    EXPECT_TRUE(onPoint);
    EXPECT_EQ(gem->transform().position(), glm::vec3(7, 0, 7));  // active ones stay
}

}  // namespace
}  // namespace wg
