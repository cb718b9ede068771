/*
 * Checks what the battle interface shows while a match runs: wave markers and progress bars, the
 * opening banner, the coin, gem and kill counters, the timer and enemy panels, the boss banner and
 * the first-play tutorials. The tests drive the match through the shared scene fixture and then
 * read the interface objects. Some parts follow the clock, so they are sampled just before and
 * just after the moment they should change; the counters follow events, which are raised by hand
 * after the hero or spawner is changed.
 */
#include <gtest/gtest.h>

#include "support/MatchScene.h"

namespace wg {
namespace {

using nlohmann::json;

class MatchHudTest : public test::MatchScene {
protected:
    // Which children of the first wave-marker group are showing.
    std::vector<bool> Markers() {
        // Read from the first group alone, one flag per child in hierarchy order, so the result
        // compares directly with an expected list.
        std::vector<bool> shown;
        GameObject* group = ui()._waveTogglesParent.front();
        for (int i = 0; i < group->childCount(); ++i) shown.push_back(group->GetChild(i)->activeSelf());
        return shown;
    }
    // The panels are found by climbing from their labels: the timer label sits directly in its
    // panel, the enemy label one level deeper. Moving either label in the hierarchy changes what
    // these two return.
    GameObject* TimerPanel() { return ui()._timeText->gameObject().parent(); }
    GameObject* EnemiesPanel() { return ui()._enemiesRemain->gameObject().parent()->parent(); }
};

TEST_F(MatchHudTest, WaveMarkersFitTheLevelsWaveCount) {
    // Level 3 of the copy gets four waves, which no marker layout fits.
    files.Edit("chapters/chapter1_forest.json", [](json& d) {
        // Erasing from the fifth wave on leaves four, which requires that the level has at least
        // four to begin with.
        json& waves = d["levelData"][3]["waveData"];
        waves.erase(waves.begin() + 4, waves.end());
    });
    content = ContentLoader::Load(files.root());
    // The edited files take effect in this order: load the content again, register the scenes with
    // it, then load the scene. A scene loaded earlier would still have the old wave counts.
    SceneList::Register(runner.runtime(), content);
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {0, {true, false, false, false}},   // 1 wave
        {1, {false, true, false, false}},   // 3 waves
        {2, {false, false, true, false}},   // 5 waves: the third child
        {3, {false, false, false, false}},  // 4 waves: none
    };
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        SetProfile("charter1ChosenLevel", level);
        SetProfile("charter1UnlockedLevel", 3);
        runner.Load(MatchManager::kForestScene);
        EXPECT_EQ(Markers(), expected);
    }
}

TEST_F(MatchHudTest, ProgressBarsStandAt150Of500HalfwayThroughWave2Of5) {
    SetProfile("charter1ChosenLevel", 2);
    SetProfile("charter1UnlockedLevel", 2);
    Start();
    OpenTimedStage();
    WinWave();
    ReachWinScreen();
    match().NewWave();
    OpenTimedStage();
    // _maxTime is read after NewWave, because the length belongs to the wave now running.
    runner.GameSeconds(match()._maxTime / 2.0f);
    Slider* bar = ui()._waveSliders.front();
    // The bar gives 100 to a wave, hence 500 for five. The first wave is won, which makes 100, and
    // half of the second adds 50.
    EXPECT_EQ(bar->maxValue(), 500.0f);
    EXPECT_NEAR(bar->value(), 150.0f, 0.05f);
}

TEST_F(MatchHudTest, OpeningOfTheThirdWaveShowsItsNumberThenSurvive) {
    SetProfile("charter1ChosenLevel", 2);
    SetProfile("charter1UnlockedLevel", 2);
    Start();
    for (int wave = 0; wave < 2; ++wave) {
        OpenTimedStage();
        WinWave();
        ReachWinScreen();
        match().NewWave();
    }
    ASSERT_EQ(match()._curWave, 2);
    GameObject& banner = ui()._startText->gameObject();
    // Samples lie 0.1 s either side of the changes: the number shows from about 0.5 to 1.5 s, the
    // second text from about 2 s until the opening ends at 3 s.
    struct Moment {
        float at;  // seconds since the opening began
        bool shown;
        const char* text;
    };
    float now = 0.0f;
    for (Moment m :
         {Moment{0.4f, false, nullptr}, Moment{0.6f, true, "WAVE 3"}, Moment{1.4f, true, "WAVE 3"},
          Moment{1.6f, false, nullptr}, Moment{2.1f, true, "SURVIVE!"}, Moment{2.9f, true, "SURVIVE!"}}) {
        // Moments are absolute, so the clock runs just the difference: 0.4 s first, then 0.2, then
        // 0.8.
        runner.GameSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(banner.activeSelf(), m.shown);
        if (m.text) {
            EXPECT_EQ(ui()._startText->text, m.text);
        }
        EXPECT_EQ(match()._stage, Stage::Start);
    }
    runner.GameSeconds(0.1f);
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_EQ(match()._stage, Stage::Main);
}

TEST_F(MatchHudTest, CountersFollowTheHeroAndTheKills) {
    Start();
    for (UIManager::TextLabel* label : ui()._coins) EXPECT_EQ(label->text, "0");
    hero().coins = 99.6f;
    hero().gems = 4;
    test::Hero::balance.Invoke();
    EXPECT_EQ(ui()._coins.front()->text, "100");
    EXPECT_EQ(ui()._gems.front()->text, "4");

    // Raising the kill event alone refreshes the coin label as well as the kills. 2.5 shows as 3,
    // where rounding to even would show 2. The profile, unlike these labels, truncates.
    hero().coins = 2.5f;  // halves go away from zero
    spawner().killedEnemy = 17.0f;
    EnemySpawner::kill.Invoke();
    EXPECT_EQ(ui()._killTexts.front()->text, "17");
    EXPECT_EQ(ui()._coins.front()->text, "3");
}

TEST_F(MatchHudTest, KillPhaseSwapsTimerForEnemiesLeftAndShowsItsBanner) {
    SetProfile("charter1ChosenLevel", 1);
    SetProfile("charter1UnlockedLevel", 1);
    Start();
    OpenTimedStage();
    EXPECT_TRUE(TimerPanel()->activeSelf());
    EXPECT_FALSE(EnemiesPanel()->activeSelf());
    SetLiveEnemies(6);
    RunOutTimer();
    EXPECT_FALSE(TimerPanel()->activeSelf());
    EXPECT_TRUE(EnemiesPanel()->activeSelf());
    EXPECT_TRUE(ui()._killThemText->activeSelf());
    runner.Frames(1);
    EXPECT_EQ(ui()._enemiesRemain->text, "6");
    runner.GameSeconds(2.05f);
    EXPECT_FALSE(ui()._killThemText->activeSelf());

    // The panels were swapped for the kill phase; the next wave has to swap them back.
    SetLiveEnemies(0);
    ReachWinScreen();
    match().NewWave();
    EXPECT_TRUE(TimerPanel()->activeSelf());
    EXPECT_FALSE(EnemiesPanel()->activeSelf());
    EXPECT_TRUE(ui()._gameBlock->activeSelf());
}

TEST_F(MatchHudTest, BossBannerComesForTwoSecondsAndTheTimerPanelStays) {
    StartAtBossWave();
    RunOutTimer();
    EXPECT_TRUE(ui()._bossComeScreen->activeSelf());
    EXPECT_TRUE(TimerPanel()->activeSelf());
    EXPECT_FALSE(EnemiesPanel()->activeSelf());
    // 1.9 s and then 0.2 s more bracket the two seconds of the banner.
    runner.GameSeconds(1.9f);
    EXPECT_TRUE(ui()._bossComeScreen->activeSelf());
    runner.GameSeconds(0.2f);
    EXPECT_FALSE(ui()._bossComeScreen->activeSelf());
}

TEST_F(MatchHudTest, FirstPlayShowsTheKillTutorialsAndFreezesTime) {
    SetProfile("firstPlay", 2);
    Start();
    OpenTimedStage();
    EXPECT_TRUE(ui()._tutorKillScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Frames go by but game time does not, so neither the timer nor the wait for the second panel
    // moves.
    runner.Frames(100);  // frozen: the second panel waits
    EXPECT_FALSE(ui()._tutorKillScreen2->activeSelf());
    EXPECT_EQ(match()._elapsedTime, match()._maxTime);
    // Closing the first panel lets time run again; the second is due three seconds of game time
    // later.
    ui().DisactTutor(ui()._tutorKillScreen);
    runner.GameSeconds(3.05f);
    EXPECT_TRUE(ui()._tutorKillScreen2->activeSelf());
}

}  // namespace
}  // namespace wg
