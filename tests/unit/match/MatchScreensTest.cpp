#include <functional>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/Screen.h"
#include "game/ui/screens/MainPanel.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The screens around play, driven through their buttons as a player would.
class MatchScreensTest : public test::MatchScene {
protected:
    Button* ButtonUnder(GameObject* screen, const char* name) {
        GameObject* child = screen->FindChild(name);
        return child != nullptr ? child->GetComponent<Button>() : nullptr;
    }
    void Click(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name << " is hidden";
        button->Click();
        runner.Frames(1);
    }
    // A press and release at the button's centre on the screen, through the
    // interface's pointer routing: only the topmost widget there gets it.
    void Tap(Button* button) {
        ASSERT_NE(button, nullptr);
        UiSystem& screen = runner.runtime().system<UiSystem>();
        const glm::vec2 at = PixelOf(button->gameObject());
        ASSERT_TRUE(TakesPresses(button->gameObject())) << button->gameObject().name << " is covered";
        screen.PointerDown(0, at);
        screen.PointerUp(0, at);
        runner.Frames(1);
    }
};

TEST_F(MatchScreensTest, PauseFreezesTheWaveUntilResumed) {
    Start();
    OpenTimedStage();
    runner.GameSeconds(2.0f);
    const float left = match()._elapsedTime;
    const std::string shown = ui()._timeText->text;

    Click(ui()._pauseBut);
    EXPECT_TRUE(ui()._pauseScreen->activeSelf());
    runner.RealSeconds(5.0f);
    EXPECT_EQ(match()._elapsedTime, left);
    EXPECT_EQ(ui()._timeText->text, shown);
    EXPECT_EQ(match()._stage, Stage::Main);

    Click(ButtonUnder(ui()._pauseScreen, "Resume"));
    EXPECT_FALSE(ui()._pauseScreen->activeSelf());
    runner.GameSeconds(1.0f);
    EXPECT_LT(match()._elapsedTime, left - 0.9f);
}

// Escape, the pad's Start and a lost focus all arrive as pause requests.
TEST_F(MatchScreensTest, APauseRequestPausesPlayResumesAPauseAndLeavesOtherScreensAlone) {
    Start();
    OpenTimedStage();
    InputSystem& input = runner.runtime().system<InputSystem>();
    input.RequestPause();
    EXPECT_TRUE(ui()._pauseScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    input.RequestPause();
    EXPECT_FALSE(ui()._pauseScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // A screen that holds time itself keeps it: no pause comes over it, and
    // closing it lets time flow again.
    for (GameObject* screen : {ui()._updateScreen, ui()._tutorKillScreen, ui()._tutorLevelUpScreen}) {
        SCOPED_TRACE(screen->name);
        screen->GetComponent<Screen>()->Open();
        input.RequestPause();
        EXPECT_FALSE(ui()._pauseScreen->activeSelf());
        EXPECT_EQ(Time::timeScale(), 0.0f);
        screen->GetComponent<Screen>()->Close();
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

// The old way round: a pause button left uncovered beside the level-up choice
// paused over it, and resuming let the battle run under the open cards.
TEST_F(MatchScreensTest, NoPauseOverAScreenThatHoldsTimeAndResumingNeverReleasesIt) {
    Start();
    OpenTimedStage();
    Screen& choice = *ui()._updateScreen->GetComponent<Screen>();
    choice.Open();
    EXPECT_FALSE(TakesPresses(ui()._pauseBut->gameObject()));
    ui().MakePause();
    EXPECT_FALSE(ui()._pauseScreen->activeSelf());

    // Even a pause that got above it gives time back to the choice, not to play.
    ui()._pauseScreen->GetComponent<Screen>()->Open();
    ui().OnPauseRequested();
    EXPECT_FALSE(ui()._pauseScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    const float left = match()._elapsedTime;
    runner.Frames(20);
    EXPECT_EQ(match()._elapsedTime, left);
    choice.Close();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(MatchScreensTest, WinScreenShowsTheResultsAndItsButtonStartsTheNextWave) {
    SetProfile("charter1ChosenLevel", 1);
    SetProfile("charter1UnlockedLevel", 1);
    Start();
    OpenTimedStage();
    runner.GameSeconds(61.0f);  // past the wave's 60 s: the kill phase
    ASSERT_EQ(match()._stage, Stage::KillThem);
    SetLiveEnemies(0);
    ReachWinScreen();
    // Opening 3 s, the 60 s timer, a second of the kill phase, 2 s of win sequence.
    EXPECT_EQ(ui()._finTime->text, "01:06");
    EXPECT_EQ(ui()._finTime->text, MatchManager::ConvertTime(match()._spentTimeTotal));
    EXPECT_TRUE(ui()._nextWaveObj->activeSelf());
    EXPECT_FALSE(ui()._finWaveObj->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);

    Click(ui()._nextWaveButton);
    EXPECT_EQ(match()._curWave, 1);
    EXPECT_EQ(match()._stage, Stage::Start);
    EXPECT_FALSE(ui()._winScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    runner.GameSeconds(0.6f);
    EXPECT_EQ(ui()._startText->text, "WAVE 2");
}

TEST_F(MatchScreensTest, PauseIsRefusedOnceTheWaveIsDecided) {
    struct Case {
        const char* name;
        std::function<void()> decide;
        float timeScale;
    };
    const Case cases[] = {
        {"win screen",
         [this] {
             WinWave();
             ReachWinScreen();
         },
         0.0f},
        {"win sequence after the boss",
         [this] {
             match()._bossLevel = true;
             RunOutTimer();
             ASSERT_EQ(match()._stage, Stage::BossFight);
             BossController::defeatBoss.Invoke();
             runner.GameSeconds(0.5f);
         },
         1.0f},
        {"lose screen",
         [this] {
             KillHero();
             ASSERT_TRUE(runner.Until([&] { return ui()._loseScreen->activeSelf(); }, 2000));
         },
         0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        OpenTimedStage();
        c.decide();
        Click(ui()._pauseBut);
        EXPECT_FALSE(ui()._pauseScreen->activeSelf());
        EXPECT_EQ(Time::timeScale(), c.timeScale);
    }
}

TEST_F(MatchScreensTest, WinScreenWaitsForAnOpenLevelUpChoice) {
    Start();
    OpenTimedStage();
    WinWave();
    runner.GameSeconds(1.5f);  // the banner is gone, the pulled gems are on their way
    Screen& choice = *ui()._updateScreen->GetComponent<Screen>();
    choice.Open();  // the level-up they bring
    runner.RealSeconds(5.0f);
    EXPECT_FALSE(ui()._winScreen->activeSelf());
    choice.Close();
    ASSERT_TRUE(runner.Until([&] { return ui()._winScreen->activeSelf(); }, 100));
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(MatchScreensTest, MenuButtonsLeaveTheMatchWithTimeFlowing) {
    struct Case {
        const char* name;
        std::function<Button*()> reach;
    };
    const Case cases[] = {
        {"lose screen",
         [this] {
             KillHero();
             EXPECT_TRUE(runner.Until([&] { return ui()._loseScreen->activeSelf(); }, 2000));
             EXPECT_EQ(Time::timeScale(), 0.1f);
             return ui()._backToMenuBut;
         }},
        {"pause menu",
         [this] {
             Click(ui()._pauseBut);
             return ui()._backToMenuButPauseMenu;
         }},
        {"finished level",
         [this] {
             WinWave();  // the first level has one wave
             ReachWinScreen();
             EXPECT_TRUE(ui()._finWaveObj->activeSelf());
             Click(ui()._finishButton);
             EXPECT_TRUE(ui()._finLevelScreen->activeSelf());
             return ui()._finLevelButton;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        OpenTimedStage();
        Click(c.reach());
        EXPECT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST_F(MatchScreensTest, TutorialButtonsResumeTimeExceptUnderTheLevelUpChoice) {
    SetProfile("firstPlay", 2);
    Start();
    OpenTimedStage();
    ASSERT_TRUE(ui()._tutorKillScreen->activeSelf());
    Click(ui()._disactTutorKill);
    EXPECT_FALSE(ui()._tutorKillScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    runner.GameSeconds(3.05f);
    ASSERT_TRUE(ui()._tutorKillScreen2->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Click(ButtonUnder(ui()._tutorKillScreen2, "Ok"));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    ui()._updateScreen->GetComponent<Screen>()->Open();
    ui().ShowTutor(ui()._tutorLevelUpScreen);
    Click(ui()._disactTutorLevel);
    EXPECT_FALSE(ui()._tutorLevelUpScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);  // the choice beneath keeps the game frozen
    ui()._updateScreen->GetComponent<Screen>()->Close();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(MatchScreensTest, ButtonsTakeTapsOnPortraitAndLandscapeScreens) {
    for (glm::vec2 size : {glm::vec2(1080, 1920), glm::vec2(1920, 1080), glm::vec2(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        runner.runtime().system<UiSystem>().SetScreenSize(size);
        SetProfile("charter1ChosenLevel", 1);
        SetProfile("charter1UnlockedLevel", 1);
        Start();
        OpenTimedStage();
        Tap(ui()._pauseBut);
        EXPECT_TRUE(ui()._pauseScreen->activeSelf());
        Tap(ButtonUnder(ui()._pauseScreen, "Resume"));
        EXPECT_EQ(Time::timeScale(), 1.0f);
        WinWave();
        ReachWinScreen();
        PassGrace();
        Tap(ui()._nextWaveButton);
        EXPECT_EQ(match()._curWave, 1);
    }
}

// The menu starts each chapter's battle from its card, at the level it shows, and
// a match left for the menu can be followed by another.
TEST_F(MatchScreensTest, MenuStartsEachBattleAndASecondMatchPlaysLikeTheFirst) {
    PrefsManager::ChangeCoins(120);
    PrefsManager::ChangeUnlockedLevel1(4);  // chapter 1 won through: chapter 2 opens
    Settings::SetInt("streak", 1);          // today's reward already taken
    Settings::SetString("rewardDate", DateTime::Now().ToString());
    SetProfile("gems", 99);  // changed without the mirror: the menu takes the file's value
    Start(SceneList::kMenuScene);
    EXPECT_EQ(Profile("gems"), 0);
    auto* home = runner.Find<MainPanel>(true);
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->cards.size(), 2u);
    EXPECT_EQ(home->cards[0].level->text, "LEVEL 4") << "a finished chapter offers its last level";
    EXPECT_EQ(home->cards[1].level->text, "LEVEL 1");
    EXPECT_FALSE(home->cards[1].lockCover->activeSelf());
    EXPECT_EQ(runner.runtime().Find("Coins")->FindChild("Text")->GetComponent<Label>()->text, "120");

    Tap(home->cards[0].start);
    ASSERT_TRUE(
        runner.Until([&] { return runner.runtime().activeSceneName() == MatchManager::kForestScene; }, 60));
    EXPECT_EQ(match().level, 3);
    EXPECT_EQ(Profile("energy"), 40);
    OpenTimedStage();
    Click(ui()._pauseBut);
    Click(ui()._backToMenuButPauseMenu);
    ASSERT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);

    Tap(runner.Find<MainPanel>(true)->cards[1].start);
    ASSERT_TRUE(
        runner.Until([&] { return runner.runtime().activeSceneName() == MatchManager::kIceScene; }, 60));
    EXPECT_EQ(match().charter, 1);
    EXPECT_EQ(match()._stage, Stage::Start);
    EXPECT_EQ(Profile("energy"), 30);
    OpenTimedStage();
    runner.GameSeconds(2.0f);
    EXPECT_NEAR(match()._elapsedTime, match()._maxTime - 2.0f, 0.05f) << "the timer runs once per tick";
    WinWave();
    ReachWinScreen();
    EXPECT_EQ(Profile("charter2UnlockedLevel"), 1);
}

}  // namespace
}  // namespace wg
