/*
 * Runs whole matches and works their buttons to check settings, sounds, tutorial panels and the
 * short time in which new screens ignore presses. The tests use two kinds of press: Click calls
 * the button's handler directly, while Press goes through the UI system and can be stopped by
 * whatever lies on top. Starting again within a test builds a new match over the same stored
 * profile, which shows what is kept. Frozen play is read from the time scale, which several
 * screens share, so the order in which they close matters.
 */
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "game/enemies/EnemyFeedback.h"
#include "game/profile/GameSettings.h"
#include "game/profile/PrefsManager.h"
#include "game/skills/SkillController.h"
#include "game/ui/Screen.h"
#include "game/ui/screens/PauseScreen.h"
#include "game/ui/screens/SettingsPanel.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The pause menu's settings and sound switch, the tap of every button, the tutorial
// panels' hold on time and the input grace of the choice and result screens.
class MatchControlsTest : public test::MatchScene {
protected:
    // Skips hit testing, so it works for a button under another panel, but it refuses one that is
    // missing or hidden. A failed ASSERT returns from this helper only; the calling test goes on.
    void Click(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name << " is hidden";
        button->Click();
        runner.Frames(1);
    }
    // A finger's press and release on the button's centre, whatever covers it.
    void Press(Button* button) {
        // Asserts nothing about the outcome, since several tests expect the press to be swallowed.
        // The frame afterwards lets its effects show.
        UiSystem& screen = runner.runtime().system<UiSystem>();
        const glm::vec2 at = PixelOf(button->gameObject());
        screen.PointerDown(0, at);
        screen.PointerUp(0, at);
        runner.Frames(1);
    }
    // Looked up on each call because a second Start() builds a new match, and a panel kept from
    // the first would be the wrong one.
    SettingsPanel& Settings() { return *ui()._pauseScreen->GetComponent<PauseScreen>()->settings; }
    float GroupVolume(AudioGroup group) {
        return runner.runtime().system<AudioSystem>().mixer().groupVolume(group);
    }
    // The record holds all plays so far, so callers take the count before and after and compare
    // the difference. The cast to a reference throws if the backend is not the recording one.
    long long Taps() {
        auto& record = dynamic_cast<NullAudioBackend&>(runner.runtime().system<AudioSystem>().backend());
        long long taps = 0;
        for (const PlayRecord& p : record.played)
            if (p.clip == "button_tap") ++taps;
        return taps;
    }
    // Queues level-ups without earning the experience: at level 1, two of them are entered as 1
    // and 2. Taking a card uses up one entry, so the queue has to be filled before the screen is
    // created.
    void DealCards(int levelUps = 1) {
        WeaponsManager& weapons = *WeaponsManager::Instance;
        for (int i = 0; i < levelUps; ++i)
            weapons.levelUpsToShow.push_back(hero()._level + static_cast<float>(i));
        weapons.CreateScreen();
    }
    // A screen without the veil child counts as not veiled, so an expected veil that was never
    // made fails the check instead of crashing.
    bool Veiled(GameObject* screen) {
        GameObject* veil = screen->FindChild("InputGrace");
        return veil != nullptr && veil->activeSelf();
    }
};

TEST_F(MatchControlsTest, SettingsAreStoredAndAppliedAtOnceAndKeptForTheNextMatch) {
    // The button is a function of the panel, not a pointer, because the table is written before
    // Start() has built a panel to point into.
    struct Case {
        const char* name;
        std::function<Button*(SettingsPanel&)> button;
        std::function<void()> check;
    };
    // The cases run in this order on one match and build on each other: effects go from 100 to 90,
    // then back to 100. Music stays at 90 and damage numbers stay off, which the second match
    // relies on.
    const Case cases[] = {
        {"music down", [](SettingsPanel& s) { return s.musicDown; },
         [&] {
             EXPECT_EQ(GameSettings::MusicVolume(), 90);
             // Read from the stored profile as well as from the settings, so a value changed in
             // memory alone would fail.
             EXPECT_EQ(Profile(GameSettings::Keys::musicVolume), 90);
             EXPECT_FLOAT_EQ(GroupVolume(AudioGroup::Music), 0.9f);
             EXPECT_FLOAT_EQ(GroupVolume(AudioGroup::Effects), 1.0f) << "the effects keep theirs";
             EXPECT_EQ(Settings().musicValue->text, "90%");
         }},
        {"effects down", [](SettingsPanel& s) { return s.effectsDown; },
         [&] {
             EXPECT_EQ(GameSettings::EffectsVolume(), 90);
             EXPECT_FLOAT_EQ(GroupVolume(AudioGroup::Effects), 0.9f);
         }},
        {"effects up, never past 100", [](SettingsPanel& s) { return s.effectsUp; },
         [&] {
             EXPECT_EQ(GameSettings::EffectsVolume(), 100);
             EXPECT_FLOAT_EQ(GroupVolume(AudioGroup::Effects), 1.0f);
         }},
        {"damage numbers off", [](SettingsPanel& s) { return s.damageNumbers; },
         [&] {
             EXPECT_FALSE(GameSettings::DamageNumbers());
             EXPECT_EQ(Profile(GameSettings::Keys::damageNumbers), 0);
             EXPECT_FALSE(EnemyFeedback::Instance->showNumbers);
             EXPECT_EQ(Settings().damageNumbers->gameObject().FindChild("Label")->GetComponent<Label>()->text,
                       "OFF");
         }},
        {"screen shake off", [](SettingsPanel& s) { return s.screenShake; },
         [&] { EXPECT_FALSE(GameSettings::ScreenShake()); }},
    };
    Start();
    OpenTimedStage();
    Click(ui()._pauseBut);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.button(Settings()));
        c.check();
        EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause menu stays";
    }

    // A new match (as after a restart) comes up with them.
    Start();
    // Checked before a stage is opened: the stored settings must be applied by the start of the
    // match, not by opening the pause menu.
    EXPECT_FLOAT_EQ(GroupVolume(AudioGroup::Music), 0.9f);
    EXPECT_FALSE(EnemyFeedback::Instance->showNumbers);
    OpenTimedStage();
    Click(ui()._pauseBut);
    EXPECT_EQ(Settings().musicValue->text, "90%");
    EXPECT_EQ(Settings().screenShake->gameObject().FindChild("Label")->GetComponent<Label>()->text, "OFF");
}

TEST_F(MatchControlsTest, TheSoundSwitchOfThePauseMenuSilencesBothSourcesAndIsStored) {
    Start();
    OpenTimedStage();
    Click(ui()._pauseBut);
    Transform& check = *ui()._musicCheck;
    // The check mark has two children of which one shows: child 1 while sound is on, child 0 while
    // it is off.
    ASSERT_TRUE(check.GetChild(1).gameObject().activeSelf());
    Click(ui()._soundToggle);
    EXPECT_EQ(PrefsManager::GetSound(), 0);
    EXPECT_EQ(AudioManager::Instance->audioSource1->volume(), 0.0f);
    EXPECT_EQ(AudioManager::Instance->audioSource2->volume(), 0.0f);
    EXPECT_TRUE(check.GetChild(0).gameObject().activeSelf());
    EXPECT_FALSE(check.GetChild(1).gameObject().activeSelf());

    // Off it stays in the next match, and switched twice it is back where it was.
    Start();
    // The switch is stored, so the new match has to come up silent before anything is pressed.
    EXPECT_EQ(AudioManager::Instance->audioSource1->volume(), 0.0f);
    OpenTimedStage();
    Click(ui()._pauseBut);
    EXPECT_TRUE(ui()._musicCheck->GetChild(0).gameObject().activeSelf());
    Click(ui()._soundToggle);
    EXPECT_EQ(PrefsManager::GetSound(), 1);
    EXPECT_EQ(AudioManager::Instance->audioSource2->volume(), 1.0f);
    EXPECT_TRUE(ui()._musicCheck->GetChild(1).gameObject().activeSelf());
}

TEST_F(MatchControlsTest, EveryButtonOfTheScreensTaps) {
    Start();
    OpenTimedStage();
    // Taken after the stage is open, so the five presses below, from pause to collecting the
    // chest, are all that the difference counts.
    const long long before = Taps();
    Click(ui()._pauseBut);
    Click(Settings().musicUp);
    Click(ui()._pauseScreen->GetComponent<PauseScreen>()->resume);
    WinWave();
    ReachWinScreen();
    Click(ui()._chestButWin);
    Click(ui()._collectChest);
    EXPECT_EQ(Taps() - before, 5);
    // Every button the match builds is on the audio manager's list, but the skill's.
    const auto* skill = runner.Find<SkillController>(true);
    for (Button* button : runner.runtime().FindObjectsOfType<Button>(true)) {
        const bool listed =
            std::find(AudioManager::Instance->_buttons.begin(), AudioManager::Instance->_buttons.end(),
                      button) != AudioManager::Instance->_buttons.end();
        // Compares two truth values, so it fails both for a button missing from the list and for
        // the skill button being on it.
        EXPECT_EQ(listed, button != skill->_skillButton) << button->gameObject().name;
    }
}

TEST_F(MatchControlsTest, TheMenusButtonsTapToo) {
    Start(SceneList::kMenuScene);
    // Every button of the menu's panels and screens, the shops and the level map among them.
    const std::vector<Button*>& listed = AudioManager::Instance->_buttons;
    for (Button* button : runner.runtime().FindObjectsOfType<Button>(true))
        EXPECT_NE(std::find(listed.begin(), listed.end(), button), listed.end()) << button->gameObject().name;
    // Ends up as the last visible button of the list. Any visible one would do, but Click refuses
    // hidden ones.
    Button* shown = nullptr;
    for (Button* button : AudioManager::Instance->_buttons)
        if (button->gameObject().activeInHierarchy()) shown = button;
    ASSERT_NE(shown, nullptr);
    const long long before = Taps();
    // A single press, as the button may open another screen and change what is visible.
    Click(shown);
    EXPECT_EQ(Taps() - before, 1) << shown->gameObject().name;
}

// The first play's panels hold the game however they meet the other screens.
TEST_F(MatchControlsTest, TutorialPanelsHoldTimeAndKeepThePauseAway) {
    // Set before Start(). With this value the kill panel is already open once the stage is, as the
    // assertion below requires.
    SetProfile("firstPlay", 2);
    Start();
    OpenTimedStage();
    Screen& kill = *ui()._tutorKillScreen->GetComponent<Screen>();
    ASSERT_TRUE(kill.isOpen());
    Click(ui()._disactTutorKill);

    // The skill panel lets presses through to the skill button, and so to the pause
    // button beside it; neither that nor Escape pauses under it.
    ui().ShowTutor(ui()._tutorSkillScreen);
    // Without this the next check would prove little: a press stopped by the panel would also
    // leave the pause screen closed.
    ASSERT_TRUE(TakesPresses(ui()._pauseBut->gameObject()));
    Press(ui()._pauseBut);
    // Takes the same route as Escape, past the button, so both ways of pausing are refused under
    // the panel.
    runner.runtime().system<InputSystem>().RequestPause();
    EXPECT_FALSE(ui()._pauseScreen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Even a pause menu that got above it resumes into the panel's frozen time.
    ui()._pauseScreen->GetComponent<Screen>()->Open();
    Click(ui()._pauseScreen->GetComponent<PauseScreen>()->resume);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ui().DisactTutor(ui()._tutorSkillScreen);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The level-up panel over the choice: dismissed under the choice it keeps the
    // game frozen; dismissed once the choice is gone, play resumes.
    for (bool choiceFirst : {false, true}) {
        SCOPED_TRACE(choiceFirst ? "the choice gone first" : "the panel first");
        DealCards();
        ui().ShowTutor(ui()._tutorLevelUpScreen);
        Screen& choice = *ui()._updateScreen->GetComponent<Screen>();
        if (choiceFirst) choice.Close();
        ui().DisactTutor(ui()._tutorLevelUpScreen);
        EXPECT_EQ(Time::timeScale(), choiceFirst ? 1.0f : 0.0f);
        // In the second round the choice is already closed, and closing it again must leave time
        // at 1.
        choice.Close();
        // Closing by hand takes no card, so the queued level-up is removed here and not carried
        // into the next round.
        WeaponsManager::Instance->levelUpsToShow.clear();
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST_F(MatchControlsTest, TheChoiceAndTheResultScreensIgnorePressesForTheirFirstMoment) {
    // One row for each screen: open brings it up and returns it, button finds the button to press,
    // and taken tells whether the press had its effect. All three are called after Start(), when
    // the match they look into exists.
    struct Case {
        const char* name;
        int level;  // 0-based; level 1 has a second wave
        std::function<GameObject*()> open;
        std::function<Button*()> button;
        std::function<bool()> taken;
    };
    const Case cases[] = {
        {"a level-up card", 0,
         [&] {
             DealCards();
             return ui()._updateScreen;
         },
         [] { return WeaponsManager::Instance->but1; },
         [] { return !WeaponsManager::Instance->isChoiceOpen(); }},
        {"the win screen's next wave", 1,
         [&] {
             WinWave();
             ReachWinScreen();
             return ui()._winScreen;
         },
         [&] { return ui()._nextWaveButton; }, [&] { return match()._curWave == 1; }},
        {"the lose screen's way back", 0,
         [&] {
             KillHero();
             // The wait has a limit, so a lose screen that never comes up fails the test instead
             // of hanging it.
             EXPECT_TRUE(runner.Until([&] { return ui()._loseScreen->activeSelf(); }, 2000));
             return ui()._loseScreen;
         },
         [&] { return ui()._backToMenuBut; },
         [&] { return runner.runtime().activeSceneName() == SceneList::kMenuScene; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before Start(), so the match comes up on the level the case needs. Each case
        // starts a match of its own and is free to leave the last one in any state, even in the
        // menu scene.
        SetProfile("charter1UnlockedLevel", c.level);
        SetProfile("charter1ChosenLevel", c.level);
        Start();
        OpenTimedStage();
        GameObject* screen = c.open();
        EXPECT_TRUE(Veiled(screen)) << "greyed while it ignores presses";
        // Waits in real seconds, because game time may stand still under these screens. The
        // presses fall at 0.3 s and at 0.3 + 0.4 = 0.7 s, so the grace must end somewhere between
        // them.
        runner.RealSeconds(0.3f);
        // A press through the UI system, since Click would call the handler and go round the veil.
        Press(c.button());
        EXPECT_FALSE(c.taken()) << "a press at 0.3 s does nothing";
        runner.RealSeconds(0.4f);
        EXPECT_FALSE(Veiled(screen));
        Press(c.button());
        EXPECT_TRUE(c.taken()) << "a press at 0.7 s takes";
    }
}

// Two level-ups at once: the second set of cards comes up under the finger that
// took the first, and is as safe from it.
TEST_F(MatchControlsTest, NewCardsDealtUnderTheFingerHaveTheirOwnGrace) {
    Start();
    OpenTimedStage();
    DealCards(2);
    // Without this wait the first press would be ignored too, and both level-ups would still be
    // queued.
    PassGrace();
    Press(WeaponsManager::Instance->but1);
    // One of the two level-ups is used up and the choice stays open with the second set of cards.
    ASSERT_EQ(WeaponsManager::Instance->levelUpsToShow.size(), 1u);
    ASSERT_TRUE(WeaponsManager::Instance->isChoiceOpen());
    // Same button, same spot, with no wait in between: the count must stay at 1. Had the grace run
    // only from the screen's first opening, this press would take a card unseen.
    Press(WeaponsManager::Instance->but1);
    EXPECT_EQ(WeaponsManager::Instance->levelUpsToShow.size(), 1u) << "taken at once";
    PassGrace();
    Press(WeaponsManager::Instance->but1);
    // The last level-up is taken, so there is nothing more to deal and the choice closes.
    EXPECT_FALSE(WeaponsManager::Instance->isChoiceOpen());
}

}  // namespace
}  // namespace wg
