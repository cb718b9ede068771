#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveHealth.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/AudioManager.h"
#include "game/content/ContentLoader.h"
#include "game/core/Ticker.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/scenes/SceneList.h"
#include "game/ui/Screen.h"
#include "game/ui/UIManager.h"
#include "game/weapons/WeaponsManager.h"
#include "support/DataFolderScope.h"
#include "unit/content/ContentFixture.h"

namespace wg::test {

// The hero and the audio as the match reaches them now.
using Hero = PlayerMoveController;
using Audio = AudioManager;

// A battle scene built from a private copy of the shipped content, with the
// profile in a temporary data folder. A frame is one fixed step, so one
// Frames(1) is one tick of the match.
class MatchScene : public ::testing::Test {
protected:
    using Stage = MatchManager::Stage;
    using End = MatchManager::End;

    MatchScene() {
        Ticker::OnTick.Clear();
        SaveHealth::ResetForTesting();
        JSONSaver::CheckFile();  // a fresh profile file in the temporary folder
        // A player past his first match: a return to the menu opens it instead of
        // starting the first-play match at once.
        PrefsManager::ChangeFirstPlay(0);
        // The match's flow is followed with an unbeatable hero and harmless
        // weapons: deaths, kills and level-up screens would move its timing.
        // Matches with real stakes are played by the autoplay test.
        files.Edit("heroes.json", [](nlohmann::json& d) { d["heroData"]["heroMaxHealth"] = 1.0e6; });
        files.Edit("weapons.json", [](nlohmann::json& d) {
            for (auto& weapon : d["weapons"]) {
                if (weapon["kind"] == "passive") continue;  // no weapon values to take
                for (auto& level : weapon["levels"])
                    level["damage"] = level["hitForce"] = level["upForce"] = 0.0;
                for (auto& row : weapon["levelTable"]) row["damage"] = 0.0;
            }
        });
    }
    ~MatchScene() override {
        Ticker::OnTick.Clear();
        JSONSaver::ResetForTesting();
        SaveHealth::ResetForTesting();
    }

    // Loads the scene from the content copy as it stands now.
    void Start(const std::string& scene = MatchManager::kForestScene) {
        content = ContentLoader::Load(files.root());
        SceneList::Register(runner.runtime(), content);
        runner.Load(scene);
    }

    MatchManager& match() { return *runner.Find<MatchManager>(true); }
    UIManager& ui() { return *runner.Find<UIManager>(true); }
    EnemySpawner& spawner() { return *EnemySpawner::Instance; }
    Hero& hero() { return *Hero::Instance; }

    // On to the first frame of the timed stage (the opening lasts 3 s).
    void OpenTimedStage() {
        ASSERT_TRUE(runner.Until([&] { return match()._stage == Stage::Main; }, 400));
    }
    // The third wave of level 1, played as a boss wave, from its timed stage.
    void StartAtBossWave() {
        SetProfile("charter1ChosenLevel", 1);
        SetProfile("charter1UnlockedLevel", 1);
        Start();
        match()._curWave = 2;
        match()._bossLevel = true;
        OpenTimedStage();
    }
    // Ends the timed stage on the next tick.
    void RunOutTimer() {
        match()._elapsedTime = 0.01f;
        runner.Frames(1);
    }
    // From the timed stage: the timer runs out with nobody alive, which wins the wave.
    void WinWave() {
        SetLiveEnemies(0);
        RunOutTimer();
        ASSERT_EQ(match()._stage, Stage::Win);
        ASSERT_EQ(match()._end, End::Win);
    }
    // The win sequence runs on to the frozen win screen, where the next wave starts.
    void ReachWinScreen() {
        ASSERT_TRUE(runner.Until([&] { return ui()._winScreen->activeSelf(); }, 400));
    }
    // Real time past a result screen's input grace: its widgets take presses again.
    void PassGrace() { runner.RealSeconds(Screen::kResultGrace + 0.05f); }
    void KillHero() {
        hero()._curHealth = 0.0f;
        Hero::healthChange.Invoke();
    }
    // Stands n live enemies under the spawner's pool parent, where its recount
    // looks, and sets the count the match reads.
    void SetLiveEnemies(int n) {
        GameObject* pool = &spawner()._poolParent->gameObject();
        while (pool->childCount() < n) runner.runtime().CreateObject("Enemy", pool);
        for (int i = 0; i < pool->childCount(); ++i) pool->GetChild(i)->SetActive(i < n);
        spawner().curEnemy = static_cast<float>(n);
    }
    // The music the match asked for last, and whether a clip was ever played.
    const AudioClipRef& Music() { return Audio::Instance->musicWanted(); }
    bool Played(const std::string& clip) {
        auto& record = dynamic_cast<NullAudioBackend&>(runner.runtime().system<AudioSystem>().backend());
        for (const PlayRecord& p : record.played)
            if (p.clip == clip) return true;
        return false;
    }
    // Where a widget's centre lies on the screen, in window pixels (y down), as
    // the interface has just laid it out.
    glm::vec2 PixelOf(const GameObject& widget) {
        UiSystem& screen = runner.runtime().system<UiSystem>();
        screen.Layout();
        const GameObject* canvas = &widget;
        while (canvas->parent() != nullptr) canvas = canvas->parent();
        const float scale = canvas->GetComponent<Canvas>()->scaleFactor();
        const glm::vec2 centre = widget.GetComponent<RectTransform>()->rect().Center() * scale;
        return {centre.x, screen.screenSize().y - centre.y};
    }
    // Whether a press there would land on this widget (or inside it) first.
    bool TakesPresses(const GameObject& widget) {
        GameObject* hit = runner.runtime().system<UiSystem>().Raycast(PixelOf(widget));
        return hit != nullptr && (hit == &widget || hit->IsDescendantOf(widget));
    }
    void SetProfile(const char* key, int value) { Settings::SetInt(key, value); }
    int Profile(const char* key) { return Settings::GetInt(key); }

    DataFolderScope data;
    ContentCopy files;
    HeadlessRunner runner{11, 0.02f};
    std::shared_ptr<const GameContent> content;
};

}  // namespace wg::test
