#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/WeaponsManager.h"

#include <gtest/gtest.h>

#include "game/hero/XPSpawner.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// Plays the three waves of the first chapter's second level through every
// stage by advancing game time, with the spawner bringing in enemies at its
// own pace: timed stages, a kill phase, a wave won as its timer ends, and a
// boss fight. Kills go through the spawner's own take-back.
class WavePlaythroughTest : public test::MatchScene {
protected:
    std::vector<GameObject*> Live() {
        std::vector<GameObject*> live;
        Transform* pool = spawner()._poolParent;
        for (int i = 0; i < pool->childCount(); ++i)
            if (pool->GetChild(i).gameObject().activeSelf()) live.push_back(&pool->GetChild(i).gameObject());
        return live;
    }
    void Kill(std::size_t count) {
        std::vector<GameObject*> live = Live();
        ASSERT_GE(live.size(), count);
        for (std::size_t i = 0; i < count; ++i) spawner().DespawnEnemy(live[i]);
    }
    void KillAll() { Kill(Live().size()); }
};

TEST_F(WavePlaythroughTest, ThreeWavesFromOpeningToTheBossAndTheLevelsEnd) {
    SetProfile("charter1ChosenLevel", 1);
    SetProfile("charter1UnlockedLevel", 1);
    Start();
    const LevelData& level = content->Charter("forest")->levelData[1];
    ASSERT_EQ(level.WaveCount(), 3);
    // 300 coins over 60 + 75 + 90 s at one enemy a second.
    EXPECT_FLOAT_EQ(spawner().goldPerEnemy, 300.0f / 225.0f);

    // Wave 1: opening, timed stage, kill phase.
    EXPECT_EQ(match()._stage, Stage::Start);
    runner.GameSeconds(0.6f);
    EXPECT_EQ(ui()._startText->text, "WAVE 1");
    runner.GameSeconds(2.4f);
    ASSERT_EQ(match()._stage, Stage::Main);
    runner.GameSeconds(29.5f);
    EXPECT_EQ(ui()._timeText->text, "00:30");
    EXPECT_NEAR(ui()._waveSliders.front()->value(), 100.0f * 29.5f / 60.0f, 0.1f);
    EXPECT_EQ(ui()._waveSliders.front()->maxValue(), 300.0f);
    ASSERT_GE(spawner().curEnemy, 2.0f) << "the spawner brought nobody in";
    EXPECT_LE(spawner().curEnemy, spawner().maxEnemy);
    Kill(2);
    EXPECT_EQ(ui()._killTexts.front()->text, "2");
    EXPECT_EQ(ui()._coins.front()->text, "3");  // 2.67 coins
    runner.GameSeconds(30.5f);
    ASSERT_EQ(match()._stage, Stage::KillThem);
    EXPECT_TRUE(ui()._killThemText->activeSelf());
    EXPECT_FALSE(spawner()._allowSpawn);
    runner.Frames(1);
    const std::size_t left = Live().size();
    ASSERT_GT(left, 0u);
    EXPECT_EQ(ui()._enemiesRemain->text, std::to_string(left));
    runner.GameSeconds(1.0f);
    EXPECT_EQ(Live().size(), left) << "spawned during the kill phase";
    KillAll();
    // The spawner recounts after the match has looked in this tick.
    ASSERT_TRUE(runner.Until([&] { return match()._stage == Stage::Win; }, 2));
    ReachWinScreen();
    EXPECT_TRUE(ui()._nextWaveObj->activeSelf());
    const int kills1 = static_cast<int>(spawner().killedEnemy);
    EXPECT_EQ(kills1, 2 + static_cast<int>(left));
    EXPECT_EQ(Profile("coins"), static_cast<int>(hero().coins));
    // Not the level's last wave: coins credited, no progress and no experience.
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 1);
    EXPECT_EQ(Profile("charter1ChosenLevel"), 1);
    EXPECT_EQ(Profile("playerXP"), 0);

    // Wave 2: the field is cleared and held clear just before the timer
    // ends; the wave is won in that tick.
    match().NewWave();
    runner.GameSeconds(0.6f);
    EXPECT_EQ(ui()._startText->text, "WAVE 2");
    runner.Until([&] { return match()._stage == Stage::Main; });
    runner.GameSeconds(74.5f);
    EXPECT_EQ(match()._stage, Stage::Main);
    spawner().StopSpawn();
    KillAll();
    ASSERT_TRUE(runner.Until([&] { return match()._stage != Stage::Main; }, 60));
    EXPECT_EQ(match()._stage, Stage::Win);  // straight from the timed stage, no kill phase
    ReachWinScreen();
    const int coinsAfter2 = Profile("coins");
    EXPECT_EQ(coinsAfter2, static_cast<int>(hero().coins));

    // Wave 3: a boss fight, won by the boss's defeat.
    match().NewWave();
    ASSERT_TRUE(match()._bossLevel);
    runner.Until([&] { return match()._stage == Stage::Main; });
    runner.GameSeconds(90.0f);
    ASSERT_EQ(match()._stage, Stage::BossFight);
    EXPECT_TRUE(ui()._bossComeScreen->activeSelf());
    EXPECT_TRUE(ui()._timeText->gameObject().parent()->activeSelf());
    EXPECT_EQ(Music(), test::Audio::Instance->_bossFight);
    EXPECT_FALSE(spawner()._allowSpawn);
    KillAll();
    runner.GameSeconds(10.0f);
    EXPECT_EQ(match()._stage, Stage::BossFight);  // only the boss ends it
    BossController::defeatBoss.Invoke();
    EXPECT_EQ(match()._end, End::Win);
    ReachWinScreen();
    EXPECT_TRUE(ui()._finWaveObj->activeSelf());
    EXPECT_FALSE(ui()._nextWaveObj->activeSelf());

    // Every kill credited once, across the three credits.
    EXPECT_EQ(Profile("coins"), static_cast<int>(hero().coins));
    EXPECT_GT(Profile("coins"), coinsAfter2);
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 2);
    EXPECT_EQ(Profile("charter1ChosenLevel"), 2);
    EXPECT_EQ(Profile("playerXP"), 60);
    // Three openings, the three timed stages, the second of the kill phase,
    // the boss fight, and the two seconds of each win sequence before the
    // win screen freezes time.
    EXPECT_NEAR(match()._spentTimeTotal, 3 * 3.0f + 60 + 75 + 90 + 1 + 10 + 3 * 2.0f, 0.5f);
}

// The hero dies of a hit in the timed stage: the lose screen follows three
// seconds later, his coins are credited, and a revive takes the match back
// to the timed stage with the spawner bringing enemies in again.
TEST_F(WavePlaythroughTest, FatalHitLosesThenReviveResumesTheTimedStage) {
    Start();
    OpenTimedStage();
    runner.GameSeconds(5.0f);
    Kill(1);
    const glm::vec3 at = hero().transform().position();
    hero().GetHit(at, at, 3.0f, 10.0f * hero()._maxHealth);
    ASSERT_LE(hero()._curHealth, 0.0f);
    EXPECT_EQ(match()._end, End::Lose);
    EXPECT_FALSE(spawner()._allowSpawn);
    runner.GameSeconds(2.9f);
    EXPECT_FALSE(ui()._loseScreen->activeSelf());
    runner.GameSeconds(0.2f);
    ASSERT_TRUE(ui()._loseScreen->activeSelf());
    EXPECT_EQ(Profile("coins"), static_cast<int>(hero().coins));

    match().Revive();
    EXPECT_EQ(match()._stage, Stage::Main);
    EXPECT_EQ(hero()._curHealth, hero()._maxHealth);
    EXPECT_TRUE(spawner()._allowSpawn);
    const float before = spawner().curEnemy;
    runner.GameSeconds(3.0f);
    EXPECT_GT(spawner().curEnemy, before);
}

// A gem that lands after his fall still raises his level; the choice the
// level brings waits for the revive instead of being lost.
TEST_F(WavePlaythroughTest, ALevelReachedWhileDownOpensItsChoiceAfterTheRevive) {
    Start();
    OpenTimedStage();
    const glm::vec3 at = hero().transform().position();
    XPSpawner::Instance->SpawnXP(hero().transform());
    GameObject* gem = XPSpawner::Instance->_tempXP;
    ASSERT_NE(gem, nullptr);
    hero().GetHit(at, at, 3.0f, 10.0f * hero()._maxHealth);
    ASSERT_LE(hero()._curHealth, 0.0f);

    const float level = hero()._level;
    hero()._curXP = hero()._maxXP - 0.01f;
    ASSERT_TRUE(hero().StartMagnit(*gem));
    runner.GameSeconds(1.0f);
    ASSERT_EQ(hero()._level, level + 1.0f) << "the gem never arrived";
    EXPECT_FALSE(WeaponsManager::Instance->isChoiceOpen());

    runner.GameSeconds(3.0f);
    ASSERT_TRUE(ui()._loseScreen->activeSelf());
    match().Revive();
    runner.runtime().clock().timeScale = 1.0f;  // as the revive's screen leaves it
    runner.GameSeconds(1.5f);                   // the choice opens a second after its level
    EXPECT_TRUE(WeaponsManager::Instance->isChoiceOpen());
}

// A whole level of the first chapter played on game time with the real kill
// path: every live enemy takes a weapon's lethal hit each half second, the
// first card is picked whenever the level-up choice opens, and each win
// screen's next-wave button is pressed. The boss of the last wave falls to
// the same hits; his death ends the level.
class LevelPlaythroughTest : public test::MatchScene {
protected:
    void HitEveryone() {
        Transform* pool = spawner()._poolParent;
        std::vector<EnemyController*> live;
        for (int i = 0; i < pool->childCount(); ++i) {
            GameObject& enemy = pool->GetChild(i).gameObject();
            if (!enemy.activeSelf()) continue;
            if (auto* controller = enemy.GetComponent<EnemyController>()) live.push_back(controller);
        }
        for (EnemyController* enemy : live) enemy->GetHit(1.0f, 0.0f, 1.0e6f);
    }
    void PickCardIfOpen() {
        WeaponsManager* weapons = WeaponsManager::Instance;
        if (weapons == nullptr || !weapons->isChoiceOpen()) return;
        ++cardsPicked;
        weapons->ChooseButton(weapons->but1);
    }
    // Plays until the condition holds: hits every half second of game time,
    // cards as they come. False when it never does.
    bool PlayUntil(const std::function<bool()>& done, int maxFrames = 60000) {
        double nextHit = runner.runtime().clock().gameTime;
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            PickCardIfOpen();
            if (runner.runtime().clock().gameTime >= nextHit) {
                HitEveryone();
                nextHit += 0.5;
            }
            runner.Frames(1);
        }
        return done();
    }

    int cardsPicked = 0;
};

TEST_F(LevelPlaythroughTest, ThreeWavesWonWithRealHitsLevelUpsAndTheBossInBothChapters) {
    struct Case {
        const char* scene;
        const char* chosen;
        const char* unlocked;
    };
    for (Case c : {Case{MatchManager::kForestScene, "charter1ChosenLevel", "charter1UnlockedLevel"},
                   Case{MatchManager::kIceScene, "charter2ChosenLevel", "charter2UnlockedLevel"}}) {
        SCOPED_TRACE(c.scene);
        Settings::DeleteAll();
        SetProfile(c.chosen, 1);
        SetProfile(c.unlocked, 1);
        cardsPicked = 0;
        Start(c.scene);
        for (int wave = 0; wave < 3; ++wave) {
            SCOPED_TRACE("wave " + std::to_string(wave + 1));
            ASSERT_EQ(match()._curWave, wave);
            ASSERT_TRUE(PlayUntil([&] { return match()._stage == Stage::Main; }));
            ASSERT_TRUE(PlayUntil([&] { return match()._stage != Stage::Main; }));
            EXPECT_EQ(match()._stage, wave == 2 ? Stage::BossFight : Stage::KillThem);
            ASSERT_TRUE(PlayUntil([&] { return ui()._winScreen->activeSelf(); }));
            EXPECT_EQ(match()._end, End::Win);
            EXPECT_FALSE(WeaponsManager::Instance->isChoiceOpen()) << "the win screen came over the choice";
            EXPECT_EQ(Time::timeScale(), 0.0f);
            // Every kill counted once on the screen and once in the profile.
            EXPECT_EQ(ui()._killTexts.front()->text, UIManager::PlainNumber(spawner().killedEnemy));
            EXPECT_EQ(Profile("coins"), static_cast<int>(hero().coins));
            if (wave < 2) {
                ui()._nextWaveButton->Click();
                EXPECT_EQ(Profile("playerXP"), 0);
            }
        }
        EXPECT_TRUE(ui()._finWaveObj->activeSelf());
        EXPECT_EQ(Profile(c.unlocked), 2);
        EXPECT_EQ(Profile(c.chosen), 2);
        EXPECT_EQ(Profile("playerXP"), 60);
        EXPECT_GT(spawner().killedEnemy, 20.0f);
        EXPECT_GT(hero()._level, 1.0f) << "no gem reached the hero";
        EXPECT_GT(cardsPicked, 0);
    }
}

}  // namespace
}  // namespace wg
