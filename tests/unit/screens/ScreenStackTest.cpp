#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiOpacity.h"
#include "game/menu/InstGemsAdd.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/screens/GetGemsScreen.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/ui/screens/LoseScreen.h"
#include "game/ui/screens/MainPanel.h"
#include "game/ui/screens/PauseScreen.h"
#include "game/ui/screens/TutorialScreen.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The battle's real screens on its one stack, opened and closed in orders play
// can bring about: time and input must follow the top every time.
class ScreenStackTest : public test::MatchScene {
protected:
    struct Shown {
        Screen* screen;
        Button* button;  // one of its own buttons
    };

    void SetUp() override {
        Start();
        OpenTimedStage();
        auto* pause = ui()._pauseScreen->GetComponent<PauseScreen>();
        auto* tutorial = ui()._tutorKillScreen->GetComponent<TutorialScreen>();
        auto* lose = ui()._loseScreen->GetComponent<LoseScreen>();
        auto* gems = WeaponsManager::Instance->_instGemsAdd->addGemsScreen->GetComponent<GetGemsScreen>();
        auto* choice = ui()._updateScreen->GetComponent<LevelUpScreen>();
        screens = {{"pause", {pause, pause->resume}},
                   {"tutorial", {tutorial, tutorial->ok}},
                   {"lose", {lose, lose->backToMenu}},
                   {"get gems", {gems, gems->close}},
                   {"choice", {choice, WeaponsManager::Instance->but1}}};
        stack = ui()._screenStack;
        stick = runner.runtime().FindObjectOfType<Joystick>();
    }

    // Every screen up takes presses only if it is the top; the HUD and the stick
    // take them only with nothing up; the keys steer only with nothing up.
    void ExpectInputFollowsTheTop(const std::vector<std::string>& open) {
        Screen* top = stack->top();
        // A screen just up with an input grace takes no press at all until it is over.
        if (top != nullptr && !top->acceptsPresses()) {
            for (const auto& [name, shown] : screens)
                if (shown.screen == top) {
                    EXPECT_FALSE(TakesPresses(shown.button->gameObject())) << name << " in its grace";
                }
            PassGrace();
        }
        for (const auto& [name, shown] : screens) {
            if (!shown.screen->isOpen()) continue;
            EXPECT_EQ(TakesPresses(shown.button->gameObject()), shown.screen == top) << name << "'s button";
        }
        const bool free = open.empty();
        EXPECT_EQ(TakesPresses(ui()._pauseBut->gameObject()), free) << "the HUD's pause button";
        EXPECT_EQ(input().controlsHeld(), !free);

        // A press where no widget is, low in a corner, reaches the stick only over bare play.
        UiSystem& screen = runner.runtime().system<UiSystem>();
        const glm::vec2 ground{screen.screenSize().x * 0.08f, screen.screenSize().y * 0.95f};
        screen.PointerDown(3, ground);
        EXPECT_EQ(stick->pressed(), free);
        screen.PointerUp(3, ground);
        input().SetKey(Key::W, true);
        EXPECT_EQ(stick->Deflection() != glm::vec2(0.0f), free) << "W steering";
        input().SetKey(Key::W, false);
    }

    InputSystem& input() { return runner.runtime().system<InputSystem>(); }

    std::map<std::string, Shown> screens;
    ScreenStack* stack = nullptr;
    Joystick* stick = nullptr;
};

TEST_F(ScreenStackTest, TimeAndInputFollowTheTopAndClosingRestoresWhatLiesBelow) {
    struct Step {
        const char* screen;
        bool open;        // opened, or closed wherever it lies
        float time;       // the time scale after the step
        const char* top;  // the top after it ("" for none)
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"pause over the level-up choice",
         {{"choice", true, 0.0f, "choice"},
          {"pause", true, 0.0f, "pause"},
          {"pause", false, 0.0f, "choice"},
          {"choice", false, 1.0f, ""}}},
        {"a tutorial over pause",
         {{"pause", true, 0.0f, "pause"},
          {"tutorial", true, 0.0f, "tutorial"},
          {"tutorial", false, 0.0f, "pause"},
          {"pause", false, 1.0f, ""}}},
        {"a lose screen under a get-gems screen",
         {{"lose", true, 0.1f, "lose"},
          {"get gems", true, 0.1f, "get gems"},  // it leaves time as the lose screen has it
          {"tutorial", true, 0.0f, "tutorial"},
          {"tutorial", false, 0.1f, "get gems"},
          {"get gems", false, 0.1f, "lose"},
          {"lose", false, 1.0f, ""}}},
        {"a screen taken from the middle",
         {{"lose", true, 0.1f, "lose"},
          {"pause", true, 0.0f, "pause"},
          {"lose", false, 0.0f, "pause"},
          {"pause", false, 1.0f, ""}}},
        {"time flows under a screen that leaves it",
         {{"get gems", true, 1.0f, "get gems"}, {"get gems", false, 1.0f, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> open;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(std::string(step.open ? "open " : "close ") + step.screen);
            Screen* screen = screens.at(step.screen).screen;
            if (step.open) {
                screen->Open();
                open.push_back(step.screen);
            } else {
                screen->Close();
                std::erase(open, step.screen);
            }
            EXPECT_EQ(Time::timeScale(), step.time);
            Screen* top = step.top[0] != '\0' ? screens.at(step.top).screen : nullptr;
            EXPECT_EQ(stack->top(), top);
            EXPECT_EQ(stack->screens().size(), open.size());
            ExpectInputFollowsTheTop(open);
        }
    }
}

// Hiding a screen's root by other means, or the object above it, takes it off
// the stack as closing does.
TEST_F(ScreenStackTest, AScreenHiddenFromOutsideLeavesTheStack) {
    Screen* tutorial = screens.at("tutorial").screen;
    tutorial->Open();
    ASSERT_EQ(Time::timeScale(), 0.0f);
    GameObject* tutorials = tutorial->gameObject().parent();
    tutorials->SetActive(false);
    EXPECT_FALSE(tutorial->isOpen());
    EXPECT_EQ(stack->top(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    tutorials->SetActive(true);  // it was still shown under its parent: back on top
    EXPECT_EQ(stack->top(), tutorial);
    tutorial->gameObject().SetActive(false);
    EXPECT_EQ(stack->top(), nullptr);
    EXPECT_FALSE(input().controlsHeld());
}

// A thumb on the stick when a screen opens lets go: the hero does not walk on
// under it, nor on after it, until the player presses again.
TEST_F(ScreenStackTest, OpeningAScreenLetsGoOfTheStick) {
    UiSystem& screen = runner.runtime().system<UiSystem>();
    const glm::vec2 ground{screen.screenSize().x * 0.5f, screen.screenSize().y * 0.8f};
    screen.PointerDown(1, ground);
    screen.PointerMove(1, ground + glm::vec2(120.0f, 0.0f));
    ASSERT_TRUE(stick->pressed());
    ASSERT_GT(stick->Deflection().x, 0.5f);
    screens.at("pause").screen->Open();
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->Deflection(), glm::vec2(0.0f));
    screens.at("pause").screen->Close();
    screen.PointerMove(1, ground + glm::vec2(200.0f, 0.0f));
    EXPECT_EQ(stick->Deflection(), glm::vec2(0.0f));
}

// Leaving the scene with a screen up (back to the menu from the lose screen)
// leaves neither slow time nor held controls behind.
TEST_F(ScreenStackTest, LeavingTheSceneGivesTimeAndControlsBack) {
    screens.at("lose").screen->Open();
    ASSERT_EQ(Time::timeScale(), 0.1f);
    ASSERT_TRUE(input().controlsHeld());
    // Today's reward already taken: the menu opens with no screen of its own over it.
    Settings::SetInt("streak", 1);
    Settings::SetString("rewardDate", DateTime::Now().ToString());
    runner.runtime().LoadScene(SceneList::kMenuScene);
    runner.Frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(input().controlsHeld());
}

// Too few gems for a reroll: the get-gems screen comes over the cards and says
// what is missing; closing it hands the cards back, nothing spent.
TEST_F(ScreenStackTest, TheGetGemsScreenSaysWhatIsMissingAndClosesBackToTheChoice) {
    PrefsManager::ChangeGems(4 - PrefsManager::GetGems());
    WeaponsManager& weapons = *WeaponsManager::Instance;
    weapons.levelUpsToShow.push_back(2.0f);
    weapons.CreateScreen();
    Screen* choice = screens.at("choice").screen;
    ASSERT_EQ(stack->top(), choice);
    PassGrace();

    weapons._rerollGems->Click();
    auto* gems = static_cast<GetGemsScreen*>(screens.at("get gems").screen);
    EXPECT_EQ(stack->top(), gems);
    EXPECT_EQ(gems->shortfall->text, "This costs 10 gems; you have 4.");
    EXPECT_NE(gems->ways->text.find("pick them up"), std::string::npos);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(TakesPresses(weapons._rerollGems->gameObject()));

    gems->DefaultAction().press();
    EXPECT_EQ(stack->top(), choice);
    EXPECT_TRUE(TakesPresses(weapons._rerollGems->gameObject()));
    EXPECT_EQ(PrefsManager::GetGems(), 4);
    EXPECT_EQ(GetGemsScreen::Shortfall(1, 0), "This costs 1 gem; you have 0.");
}

// The notice of a refused reroll is about the choice it came over: it goes
// when that choice closes, however the choice closes (here a card taken by a
// press from code, as the pilot takes one), or when a reroll is paid; it never
// stays on over the battle or over a later choice.
TEST_F(ScreenStackTest, TheGetGemsNoticeGoesWithTheChoiceItCameOverOrAPaidReroll) {
    struct Case {
        const char* name;
        bool takeACard;  // else: the next reroll is paid
    };
    WeaponsManager& weapons = *WeaponsManager::Instance;
    Screen* choice = screens.at("choice").screen;
    Screen* gems = screens.at("get gems").screen;
    for (const Case c : {Case{"a card taken", true}, Case{"a reroll paid", false}}) {
        SCOPED_TRACE(c.name);
        PrefsManager::ChangeGems(4 - PrefsManager::GetGems());
        weapons.levelUpsToShow.push_back(2.0f);
        weapons.CreateScreen();
        weapons._rerollGems->Click();
        ASSERT_EQ(stack->top(), gems);

        if (c.takeACard) {
            weapons.but1->Click();
            EXPECT_FALSE(choice->isOpen());
            EXPECT_FALSE(gems->isOpen()) << "left over the battle";
            EXPECT_TRUE(stack->screens().empty());
            EXPECT_EQ(Time::timeScale(), 1.0f);
            EXPECT_FALSE(input().controlsHeld());
            // The next choice comes without it.
            weapons.levelUpsToShow.push_back(3.0f);
            weapons.CreateScreen();
        } else {
            PrefsManager::ChangeGems(10 - PrefsManager::GetGems());
            weapons._rerollGems->Click();
            EXPECT_EQ(PrefsManager::GetGems(), 0);
        }
        EXPECT_FALSE(gems->isOpen());
        EXPECT_EQ(stack->top(), choice);
        PassGrace();
        EXPECT_TRUE(TakesPresses(weapons.but1->gameObject()));
        weapons.but1->Click();
        ASSERT_TRUE(stack->screens().empty());
    }
}

// One veil lies just beneath the topmost screen that dims, over everything else the
// match shows; it and the screen fade in together in real time, under a frozen game.
TEST_F(ScreenStackTest, TheVeilLiesUnderTheTopmostDimmingScreenAndFadesInWithIt) {
    const GameObject* veil = stack->veil();
    ASSERT_NE(veil, nullptr);
    EXPECT_FALSE(veil->activeSelf()) << "nothing open, nothing dimmed";
    auto orderOf = [](const Component* c) { return c->GetComponent<Canvas>()->sortingOrder; };
    auto veilAlpha = [&] { return veil->GetComponent<Image>()->color.w; };

    Screen* pause = screens.at("pause").screen;
    ui().MakePause();
    runner.Frames(1);
    EXPECT_TRUE(veil->activeSelf());
    EXPECT_EQ(stack->dimmed(), pause);
    EXPECT_EQ(orderOf(veil->GetComponent<Canvas>()), orderOf(pause) - 1);
    EXPECT_LT(veilAlpha(), ScreenStack::kVeil.w);
    EXPECT_LT(pause->GetComponent<UiOpacity>()->alpha, 1.0f) << "the screen is still coming in";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    runner.Frames(static_cast<int>(Screen::kEntrance / runner.frameTime()) + 2);
    EXPECT_FLOAT_EQ(veilAlpha(), ScreenStack::kVeil.w);
    EXPECT_FLOAT_EQ(pause->GetComponent<UiOpacity>()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(pause->transform().localScale().x, 1.0f);

    // A panel that leaves the controls free does not dim: the veil stays where it was.
    auto* hint = ui()._tutorSkillScreen->GetComponent<TutorialScreen>();
    ASSERT_FALSE(hint->trapsInput);
    hint->Open();
    EXPECT_EQ(stack->dimmed(), pause);
    hint->Close();
    // One that does takes the veil over the pause menu.
    Screen* lesson = screens.at("tutorial").screen;
    lesson->Open();
    EXPECT_EQ(stack->dimmed(), lesson);
    EXPECT_EQ(orderOf(veil->GetComponent<Canvas>()), orderOf(lesson) - 1);
    EXPECT_GT(orderOf(veil->GetComponent<Canvas>()), orderOf(pause));
    lesson->Close();
    EXPECT_EQ(orderOf(veil->GetComponent<Canvas>()), orderOf(pause) - 1);
    pause->Close();
    EXPECT_FALSE(veil->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The menu scene carries a stack of its own: a screen opened there traps the
// menu's buttons under it, and time flows on arrival whatever the match left.
using MenuScreens = test::MatchScene;

TEST_F(MenuScreens, TheMenuHostsAStackToo) {
    Settings::SetInt("streak", 1);  // today's reward already taken
    Settings::SetString("rewardDate", DateTime::Now().ToString());
    Start(SceneList::kMenuScene);
    GameObject* canvas = runner.runtime().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    ScreenStack* stack = canvas->GetComponent<ScreenStack>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    GameObject& start = runner.Find<MainPanel>(true)->cards.at(0).start->gameObject();
    ASSERT_TRUE(TakesPresses(start));

    auto* gems = runner.Find<InstGemsAdd>(true)->addGemsScreen->GetComponent<GetGemsScreen>();
    ASSERT_NE(gems, nullptr);
    gems->Offer(10, 3);
    EXPECT_EQ(stack->top(), gems);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // it leaves time alone
    EXPECT_EQ(stack->dimmed(), nullptr) << "the menu's own panels dim as they choose";
    EXPECT_FALSE(TakesPresses(start));
    EXPECT_TRUE(TakesPresses(gems->close->gameObject()));
    gems->DefaultAction().press();
    EXPECT_EQ(stack->top(), runner.Find<MainPanel>(true));
    EXPECT_TRUE(TakesPresses(start));
}

}  // namespace
}  // namespace wg
