/*
 * Plays a battle scene on a stepped clock and checks how a match moves from its opening to the
 * timed stage, on to the kill phase or the boss fight, and then to a win or a loss. A test starts
 * the scene, opens the timed stage, then pushes the match on through the live enemy count, the
 * hero's health or the boss event. The checks read shared state: stage and outcome, the spawner's
 * switch, the screens, and the coins, gems and progress in the profile. Order matters: level keys
 * are written before the scene loads, and NewWave follows the win screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/hero/StickControl.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

using nlohmann::json;

class MatchFlowTest : public test::MatchScene {};

TEST_F(MatchFlowTest, OpeningHandsOverToTheTimedStage) {
    Start();
    EXPECT_EQ(match()._stage, Stage::Start);
    // Stops just short of the 3 s opening, so the single frame that follows must be the one that
    // changes the stage.
    runner.GameSeconds(2.98f);
    EXPECT_EQ(match()._stage, Stage::Start);
    runner.Frames(1);
    EXPECT_EQ(match()._stage, Stage::Main);  // 3 s after the opening began
    // Compared exactly because no tick has counted the timer down yet. Once frames have added up,
    // the checks below need a tolerance.
    EXPECT_EQ(match()._elapsedTime, 60.0f);
    EXPECT_TRUE(spawner().gameObject().activeInHierarchy());
    EXPECT_TRUE(spawner()._allowSpawn);
    EXPECT_EQ(ui()._timeText->text, "01:00");

    runner.GameSeconds(10.0f);
    EXPECT_NEAR(match()._elapsedTime, 50.0f, 0.03f);
    // Progress is the share of the wave already played, so it rises while _elapsedTime falls: 10
    // of 60 s gives about 0.167, with 50 s left on the timer.
    EXPECT_NEAR(spawner().progress, 10.0f / 60.0f, 0.001f);
    EXPECT_EQ(ui()._timeText->text, "00:50");
    // The total also counts the opening: 3 s of it and 10 s of the timed stage.
    EXPECT_NEAR(match()._spentTimeTotal, 13.0f, 0.03f);
}

TEST_F(MatchFlowTest, TimerEndingWithNobodyAliveWinsInThatTickOnce) {
    SetProfile("charter1ChosenLevel", 1);  // three waves: the first is neither boss nor last
    SetProfile("charter1UnlockedLevel", 1);
    Start();
    OpenTimedStage();
    // 12.9 tells truncation from rounding, which would have credited 13.
    hero().coins = 12.9f;
    hero().gems = 2;
    // With nobody alive when the timer ends, the match skips KillThem and reaches Win in the same
    // tick.
    SetLiveEnemies(0);
    RunOutTimer();
    EXPECT_EQ(match()._stage, Stage::Win);
    EXPECT_EQ(match()._end, End::Win);
    EXPECT_FALSE(spawner()._allowSpawn);
    EXPECT_FALSE(hero().allowRegen);
    EXPECT_EQ(Profile("coins"), 12);  // truncated
    EXPECT_EQ(Profile("gems"), 2);

    runner.GameSeconds(1.0f);
    EXPECT_EQ(Profile("coins"), 12);  // credited once
    // Not the last wave: no progress, no account experience.
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 1);
    EXPECT_EQ(Profile("charter1ChosenLevel"), 1);
    EXPECT_EQ(Profile("playerXP"), 0);
}

TEST_F(MatchFlowTest, KillPhaseWaitsForTheLastEnemy) {
    Start();
    OpenTimedStage();
    // Live enemies at the end of the timer send the match to KillThem instead of straight to Win.
    SetLiveEnemies(3);
    RunOutTimer();
    EXPECT_EQ(match()._stage, Stage::KillThem);
    EXPECT_FALSE(spawner()._allowSpawn);
    // The label is filled in by the frame update, so a frame has to run before its text is read.
    runner.Frames(1);
    EXPECT_EQ(ui()._enemiesRemain->text, "3");
    SetLiveEnemies(1);
    runner.Frames(1);
    EXPECT_EQ(match()._stage, Stage::KillThem);
    EXPECT_EQ(ui()._enemiesRemain->text, "1");
    SetLiveEnemies(0);
    runner.Frames(1);
    EXPECT_EQ(match()._stage, Stage::Win);
    EXPECT_EQ(match()._end, End::Win);
}

TEST_F(MatchFlowTest, LevelProgressOnWinningTheLastWave) {
    // The stored level numbers before and after the win. The chosen level moves on by one, while
    // the unlocked one rises only if the level just won was the highest unlocked: 1 and 1 become 2
    // and 2, but 0 and 2 become 1 and 2.
    struct Case {
        int chosen, unlocked;
        int expectChosen, expectUnlocked;
    };
    // The one-wave level 0 and the three-wave level 1, each won on its last wave.
    for (Case c : {Case{0, 0, 1, 1}, Case{1, 1, 2, 2}, Case{0, 2, 1, 2}, Case{1, 3, 2, 3}}) {
        SCOPED_TRACE("chosen " + std::to_string(c.chosen) + ", unlocked " + std::to_string(c.unlocked));
        // Wipes the experience earned in the previous case too; without this the level and
        // experience checks below would hold for the first case alone.
        Settings::DeleteAll();
        SetProfile("charter1ChosenLevel", c.chosen);
        SetProfile("charter1UnlockedLevel", c.unlocked);
        // The first case starts the scene and its content; later ones reload the scene with the
        // content already there.
        if (content == nullptr)
            Start();
        else
            runner.Load(MatchManager::kForestScene);
        // Jumps to the last wave, since progress is recorded there and not on earlier waves. The
        // boss flag is cleared so that the wave ends without a boss fight.
        match()._curWave = match().WaveCount() - 1;
        match()._bossLevel = false;
        OpenTimedStage();
        WinWave();
        EXPECT_EQ(Profile("charter1ChosenLevel"), c.expectChosen);
        EXPECT_EQ(Profile("charter1UnlockedLevel"), c.expectUnlocked);
        EXPECT_EQ(Profile("playerLevel"), 1);  // the first 60 experience raise level 0
        EXPECT_EQ(Profile("playerXP"), 60);
        EXPECT_EQ(Profile("charter2UnlockedLevel"), 0);
    }
}

TEST_F(MatchFlowTest, SecondChapterWinUsesItsOwnProgress) {
    SetProfile("charter2ChosenLevel", 0);
    // The scene decides which chapter's keys the win writes: the ice scene moves both charter2
    // keys from 0 to 1 and leaves charter1 alone.
    Start(MatchManager::kIceScene);
    OpenTimedStage();
    WinWave();
    EXPECT_EQ(Profile("charter2UnlockedLevel"), 1);
    EXPECT_EQ(Profile("charter2ChosenLevel"), 1);
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 0);
}

TEST_F(MatchFlowTest, BossDefeatedDuringTheLossWaitWins) {
    StartAtBossWave();
    RunOutTimer();
    ASSERT_EQ(match()._stage, Stage::BossFight);
    EXPECT_EQ(Music(), test::Audio::Instance->_bossFight);
    EXPECT_TRUE(ui()._bossComeScreen->activeSelf());

    hero().coins = 40.0f;
    KillHero();
    EXPECT_EQ(match()._end, End::Lose);
    // Stage::Win stands for a finished match, lost or won; _end tells which of the two it was.
    EXPECT_EQ(match()._stage, Stage::Win);
    EXPECT_EQ(Music(), test::Audio::Instance->_lose);
    // Halfway through the 3 s between the death and the lose screen, when the loss is set but
    // nothing has been credited yet.
    runner.GameSeconds(1.5f);
    BossController::defeatBoss.Invoke();
    EXPECT_EQ(match()._end, End::Win);
    EXPECT_EQ(Profile("coins"), 40);
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 2);

    // Runs to 4.5 s after the death, well past the 3 s at which the lose screen was due, so a loss
    // still pending would show itself here.
    runner.GameSeconds(3.0f);
    EXPECT_FALSE(ui()._loseScreen->activeSelf());
    EXPECT_TRUE(ui()._winScreen->activeSelf());
    EXPECT_EQ(Profile("coins"), 40);  // the loss never credited again
    EXPECT_TRUE(Played("win_jingle"));
}

// Enemies left on the field after the boss's fall can still kill the hero
// while the win sequence runs; the level is won and recorded, and stays won.
TEST_F(MatchFlowTest, DeathDuringTheWinSequenceKeepsTheWin) {
    StartAtBossWave();
    SetLiveEnemies(3);
    RunOutTimer();
    BossController::defeatBoss.Invoke();
    runner.GameSeconds(0.5f);
    KillHero();
    EXPECT_EQ(match()._end, End::Win);
    ReachWinScreen();
    // Counted in real seconds because the win screen stops game time.
    runner.RealSeconds(5.0f);
    EXPECT_FALSE(ui()._loseScreen->activeSelf());
    EXPECT_TRUE(ui()._finWaveObj->activeSelf());
    EXPECT_EQ(Profile("charter1UnlockedLevel"), 2);
}

// A boss wave that is not the level's last (level 4 has them at waves 3 and
// 5 of 7): a hero who falls around its win, just after the boss or just
// before it, is not carried dead into the next wave. The win stands and he
// rises at full health, weapons and stick back, as the next wave opens.
TEST_F(MatchFlowTest, AHeroFallenAroundABossWinRisesForTheNextWave) {
    struct Case {
        const char* name;
        // True when the hero dies first and the boss a second later, inside the loss wait; false
        // when the boss falls first and the hero dies during the win sequence.
        bool heroFirst;
    };
    for (const Case c : {Case{"a fatal hit half a second after the boss falls", false},
                         Case{"the boss falls a second after the hero", true}}) {
        SCOPED_TRACE(c.name);
        SetProfile("charter1ChosenLevel", 3);
        SetProfile("charter1UnlockedLevel", 3);
        if (content == nullptr)
            Start();
        else
            runner.Load(MatchManager::kForestScene);
        // Waves count from 0, so this is wave 3 of the level.
        match()._curWave = 2;
        match()._bossLevel = true;
        OpenTimedStage();
        RunOutTimer();
        ASSERT_EQ(match()._stage, Stage::BossFight);
        // Goes through GetHit, as a blow in play does. damagePause is cleared first so that the
        // hit is taken, and twice the maximum health is enough to bring him to zero or below.
        const auto fatalHit = [&] {
            hero().damagePause = false;
            const glm::vec3 at = hero().transform().position();
            hero().GetHit(at, at, 0.0f, 2.0f * hero()._maxHealth);
            ASSERT_LE(hero()._curHealth, 0.0f);
        };
        if (c.heroFirst) {
            fatalHit();
            runner.GameSeconds(1.0f);
            BossController::defeatBoss.Invoke();
        } else {
            BossController::defeatBoss.Invoke();
            runner.GameSeconds(0.5f);
            fatalHit();
        }
        ReachWinScreen();
        EXPECT_EQ(match()._end, End::Win);
        ASSERT_TRUE(ui()._nextWaveObj->activeSelf());

        // Everything the death switched off has to be back after this one call, before the next
        // opening has run a frame.
        match().NewWave();
        EXPECT_EQ(match()._curWave, 3);
        EXPECT_EQ(hero()._curHealth, hero()._maxHealth);
        EXPECT_TRUE(WeaponsManager::Instance->gameObject().activeSelf()) << "his weapons fire again";
        EXPECT_TRUE(hero()._joystick->gameObject().activeSelf()) << "the stick is back";
        EXPECT_FALSE(hero()._collider->isTrigger()) << "enemies meet him again";
        OpenTimedStage();
        WinWave();  // the next wave can end
        EXPECT_FALSE(ui()._loseScreen->activeSelf());
    }
}

TEST_F(MatchFlowTest, DeathShowsTheLoseScreenThreeSecondsLater) {
    Start();
    OpenTimedStage();
    hero().coins = 7.5f;
    hero().gems = 3;
    KillHero();
    EXPECT_FALSE(spawner()._allowSpawn);
    // 2.9 s and then 0.2 s more bracket the 3 s wait. The profile still holds 0 coins in between,
    // because a loss is credited when its screen comes and not at the death; 7.5 coins then count
    // as 7.
    runner.GameSeconds(2.9f);
    EXPECT_FALSE(ui()._loseScreen->activeSelf());
    EXPECT_EQ(Profile("coins"), 0);
    runner.GameSeconds(0.2f);
    EXPECT_TRUE(ui()._loseScreen->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_EQ(Profile("coins"), 7);
    EXPECT_EQ(Profile("gems"), 3);
    // A health change at full health starts no loss.
    Settings::DeleteAll();
    // Health above zero is no death, so the event must not start a new loss. With the settings
    // emptied, a second credit would show up as coins in the profile.
    hero()._curHealth = 50.0f;
    test::Hero::healthChange.Invoke();
    runner.GameSeconds(4.0f);
    EXPECT_EQ(Profile("coins"), 0);
}

TEST_F(MatchFlowTest, ReviveResumesSpawningOnlyInTheTimedStage) {
    // The stage in which the hero dies is the one a revive returns to. Spawning comes back in Main
    // but stays off in KillThem, where the enemies left are to be cleared.
    struct Case {
        bool killPhase;
        Stage expectStage;
        bool expectSpawning;
    };
    for (Case c : {Case{false, Stage::Main, true}, Case{true, Stage::KillThem, false}}) {
        SCOPED_TRACE(c.killPhase ? "kill phase" : "timed stage");
        if (content == nullptr)
            Start();
        else
            runner.Load(MatchManager::kForestScene);
        OpenTimedStage();
        if (c.killPhase) {
            SetLiveEnemies(2);
            RunOutTimer();
            ASSERT_EQ(match()._stage, Stage::KillThem);
        }
        KillHero();
        // Just past the 3 s wait, so the lose screen is up before the revive.
        runner.GameSeconds(3.1f);
        ASSERT_TRUE(ui()._loseScreen->activeSelf());
        EXPECT_FALSE(spawner()._allowSpawn);

        match().Revive();
        EXPECT_EQ(match()._stage, c.expectStage);
        EXPECT_EQ(spawner()._allowSpawn, c.expectSpawning);
        EXPECT_EQ(hero()._curHealth, hero()._maxHealth);
        EXPECT_EQ(match()._end, End::Lose);  // until the next win
    }
}

TEST_F(MatchFlowTest, ASecondHealthChangeWhileDyingKeepsTheStageToRestore) {
    Start();
    OpenTimedStage();
    KillHero();
    runner.GameSeconds(1.0f);
    // By now the stage is already Win. Saving it again on this second event would replace Main as
    // the stage to restore, and Revive would bring the hero back into a finished match.
    hero()._curHealth = -5.0f;  // regeneration while still below zero
    test::Hero::healthChange.Invoke();
    // 3.5 s after the death in all. Had the second event restarted the 3 s wait, the screen would
    // not be due until 4 s.
    runner.GameSeconds(2.5f);
    ASSERT_TRUE(ui()._loseScreen->activeSelf());
    match().Revive();
    EXPECT_EQ(match()._stage, Stage::Main);
    EXPECT_TRUE(spawner()._allowSpawn);
}

TEST_F(MatchFlowTest, ReviveAfterAFallPutsTheHeroOnASpawnPoint) {
    Start();
    OpenTimedStage();
    // A place far off the field and below it, so that a hero left where he died matches no spawn
    // point.
    hero().transform().SetPosition({100.0f, -40.0f, 100.0f});
    hero().deadFromFall = true;
    KillHero();
    runner.GameSeconds(3.1f);
    match().Revive();
    glm::vec3 at = hero().transform().position();
    // Any of the points will do; the test does not fix which one is picked. Exact comparison works
    // because the hero is put on the point itself.
    bool onAPoint = false;
    for (const auto& point : match().heroSpawnPoints)
        onAPoint = onAPoint || point->transform().position() == at;
    EXPECT_TRUE(onAPoint);
}

// Weapons go on killing, and gems and coins fly in, after the wave's own credit;
// what the win screen shows is what the profile has.
TEST_F(MatchFlowTest, CoinsEarnedInTheWinSequenceAreInTheProfileAtTheWinScreen) {
    Start();
    OpenTimedStage();
    const int before = Profile("coins");
    hero().coins += 12.7f;
    WinWave();
    const int credited = Profile("coins");
    EXPECT_EQ(credited, before + 12);
    // The fractions count together: 12.7 and 5.6 make 18.3, credited as 18. Truncating the two
    // amounts one by one would give 12 + 5 = 17.
    hero().coins += 5.6f;  // 18.3 in all
    ReachWinScreen();
    EXPECT_EQ(Profile("coins"), before + 18);
}

TEST_F(MatchFlowTest, NewWaveTakesTheNextWaveAndReopens) {
    SetProfile("charter1ChosenLevel", 2);
    SetProfile("charter1UnlockedLevel", 2);
    Start();
    OpenTimedStage();
    WinWave();
    ReachWinScreen();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(ui()._nextWaveObj->activeSelf());
    EXPECT_FALSE(ui()._finWaveObj->activeSelf());

    match().NewWave();
    // Expected values come from the loaded content, not from literals, so the test holds when the
    // figures of the wave are retuned.
    const WaveData& second = (*content->Charter("forest")->levelData[2].waveData)[1];
    EXPECT_EQ(match()._curWave, 1);
    EXPECT_EQ(match()._waveData, second);
    EXPECT_EQ(spawner().wavenum, 1);
    EXPECT_EQ(spawner().maxEnemy, static_cast<float>(second.maxEnemies));
    EXPECT_EQ(spawner().enemiesHealthMultiplier, second.enemiesHealthMultiplier);
    EXPECT_EQ(match()._stage, Stage::Start);
    EXPECT_TRUE(hero().allowRegen);
    EXPECT_FALSE(ui()._winScreen->activeSelf());
    EXPECT_EQ(Music(), test::Audio::Instance->_startBattle);
    OpenTimedStage();
    EXPECT_EQ(match()._elapsedTime, static_cast<float>(second.duration));
}

TEST_F(MatchFlowTest, NewWaveAfterTheLastWaveChangesNothing) {
    Start();  // level 0: one wave
    OpenTimedStage();
    WinWave();
    ReachWinScreen();
    EXPECT_TRUE(ui()._finWaveObj->activeSelf());
    EXPECT_FALSE(ui()._nextWaveObj->activeSelf());
    // Has to exist before the call, so that it catches the line NewWave logs when it refuses.
    LogCapture log;
    match().NewWave();
    EXPECT_EQ(match()._curWave, 0);
    EXPECT_EQ(match()._stage, Stage::Win);
    EXPECT_TRUE(ui()._winScreen->activeSelf());
    EXPECT_TRUE(log.Contains("NewWave after the last wave"));
}

}  // namespace
}  // namespace wg
