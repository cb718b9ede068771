#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/MenuManager.h"
#include "game/profile/GameData.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/screens/MainPanel.h"
#include "support/MatchScene.h"

namespace wg::test {

// The real menu scene and the battles it starts, from a private copy of the shipped
// content, with the profile in a temporary data folder and the clock stopped at a
// known moment (moved on only by Later). A frame is 0.02 s of game time.
class MenuScene : public MatchScene {
protected:
    MenuScene() {
        DateTime::SetClockForTesting(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc),
                                     TimeSpan::FromHours(3));
    }
    ~MenuScene() override { DateTime::ResetClock(); }

    void OpenMenu() { Start(SceneList::kMenuScene); }
    // Back to the menu from wherever the game is, as the match screens go.
    void ReopenMenu() {
        runner.runtime().LoadScene(SceneList::kMenuScene);
        runner.Frames(1);
    }
    static void Later(TimeSpan span) { DateTime::AdvanceClockForTesting(span); }
    // Today's daily reward already claimed, so the menu opens on its home panel.
    static void RewardTaken() {
        Settings::SetInt(PrefsManager::Keys::streak, 1);
        Settings::SetString(PrefsManager::Keys::rewardDate, DateTime::Now().ToString());
    }

    MenuManager& menu() { return *runner.Find<MenuManager>(true); }
    MainPanel& home() { return *runner.Find<MainPanel>(true); }
    ScreenStack& stack() { return *runner.runtime().Find("Canvas")->GetComponent<ScreenStack>(); }
    Screen* Top() { return stack().top(); }
    template <class T>
    T& ScreenOf() {
        return *runner.Find<T>(true);
    }
    bool InBattle() { return runner.runtime().activeSceneIndex() > 0; }
    // The profile file as it stands on the disk.
    GameData FileRecord() const {
        std::ifstream in(data / JSONSaver::fileName, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto record = GameData::FromJson(text, &error);
        EXPECT_TRUE(record) << error;
        return record.value_or(GameData());
    }
    // The load of a started match comes 0.1 s after the press.
    bool ReachBattle() {
        return runner.Until([&] { return InBattle(); }, 30);
    }

    void Click(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name << " is hidden";
        button->Click();
        runner.Frames(1);
    }
    // A press and release at the button's centre, through the interface's routing.
    void Tap(Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(TakesPresses(button->gameObject())) << button->gameObject().name << " is covered";
        UiSystem& screen = runner.runtime().system<UiSystem>();
        const glm::vec2 at = PixelOf(button->gameObject());
        screen.PointerDown(0, at);
        screen.PointerUp(0, at);
        runner.Frames(1);
    }
};

}  // namespace wg::test
