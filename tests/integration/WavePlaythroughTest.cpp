#include <gtest/gtest.h>

#include "support/MatchScene.h"

namespace wg {
namespace {

// Plays the three waves of the first chapter's second level through every
// stage by advancing game time: timed stages, a kill phase, a wave won as its
// timer ends, and a boss fight. The enemies are stood in by the live count
// and the kill event, as the spawner reports them.
class WavePlaythroughTest : public test::MatchScene {
protected:
    void Kill(int count) {
        int live = static_cast<int>(spawner().curEnemy);
        SetLiveEnemies(live - count);
        for (int i = 0; i < count; ++i) {
            hero().coins += spawner().goldPerEnemy;
            spawner().killedEnemy += 1.0f;
            EnemySpawner::kill.Invoke();
        }
    }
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
    SetLiveEnemies(5);
    runner.GameSeconds(29.5f);
    EXPECT_EQ(ui()._timeText->text, "00:30");
    EXPECT_NEAR(ui()._waveSliders.front()->value, 100.0f * 29.5f / 60.0f, 0.1f);
    EXPECT_EQ(ui()._waveSliders.front()->maxValue, 300.0f);
    Kill(2);
    EXPECT_EQ(ui()._killTexts.front()->text, "2");
    EXPECT_EQ(ui()._coins.front()->text, "3");  // 2.67 coins
    runner.GameSeconds(30.5f);
    ASSERT_EQ(match()._stage, Stage::KillThem);
    EXPECT_TRUE(ui()._killThemText->activeSelf());
    runner.Frames(1);
    EXPECT_EQ(ui()._enemiesRemain->text, "3");
    Kill(3);
    runner.Frames(1);
    ASSERT_EQ(match()._stage, Stage::Win);
    ReachWinScreen();
    EXPECT_TRUE(ui()._nextWaveObj->activeSelf());
    EXPECT_EQ(Profile("coins"), 6);  // 5 kills at 1.33
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 1);

    // Wave 2: nobody alive when the timer ends; won in that tick.
    match().NewWave();
    runner.GameSeconds(0.6f);
    EXPECT_EQ(ui()._startText->text, "WAVE 2");
    runner.Until([&] { return match()._stage == Stage::Main; });
    SetLiveEnemies(0);
    runner.GameSeconds(74.9f);
    EXPECT_EQ(match()._stage, Stage::Main);
    ASSERT_TRUE(runner.Until([&] { return match()._stage != Stage::Main; }, 10));
    EXPECT_EQ(match()._stage, Stage::Win);
    ReachWinScreen();
    EXPECT_EQ(Profile("coins"), 6);  // nothing new to credit

    // Wave 3: a boss fight, won by the boss's defeat.
    match().NewWave();
    ASSERT_TRUE(match()._bossLevel);
    runner.Until([&] { return match()._stage == Stage::Main; });
    SetLiveEnemies(4);
    runner.GameSeconds(90.0f);
    ASSERT_EQ(match()._stage, Stage::BossFight);
    EXPECT_TRUE(ui()._bossComeScreen->activeSelf());
    EXPECT_TRUE(ui()._timeText->gameObject().parent()->activeSelf());
    EXPECT_EQ(seam::AudioManager::Instance->music, "boss");
    EXPECT_FALSE(spawner()._allowSpawn);
    Kill(3);
    runner.GameSeconds(10.0f);
    EXPECT_EQ(match()._stage, Stage::BossFight);  // only the boss ends it
    BossController::defeatBoss.Invoke();
    EXPECT_EQ(match()._end, End::Win);
    ReachWinScreen();
    EXPECT_TRUE(ui()._finWaveObj->activeSelf());
    EXPECT_FALSE(ui()._nextWaveObj->activeSelf());

    EXPECT_EQ(Profile("coins"), 10);  // 8 kills at 1.33, each credited once
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 2);
    EXPECT_EQ(Profile("charter1ChosenLevel"), 2);
    EXPECT_EQ(Profile("playerXP"), 60);
    // Three openings, the three timed stages, the boss fight, and the two
    // seconds of each win sequence before the win screen freezes time.
    EXPECT_NEAR(match()._spentTimeTotal, 3 * 3.0f + 60 + 75 + 90 + 10 + 3 * 2.0f, 0.5f);
}

}  // namespace
}  // namespace wg
