#include "game/scenes/MatchHudBuilder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/ui/UIManager.h"

namespace wg {

namespace {

GameObject* Child(GameObject& parent, const std::string& name, bool active = true) {
    GameObject* object = parent.runtime().CreateObject(name, &parent);
    object->SetActive(active);
    return object;
}

UIManager::TextLabel* Label(GameObject& parent, const std::string& name, const std::string& text,
                            bool active = true) {
    auto* label = Child(parent, name, active)->AddComponent<UIManager::TextLabel>();
    label->text = text;
    return label;
}

}  // namespace

void MatchHudBuilder::Build(GameObject& canvas, UIManager& ui) {
    GameObject* game = Child(canvas, "GameBlock");
    ui._gameBlock = game;

    GameObject* timerPanel = Child(*game, "TimerPanel");
    ui._timeText = Label(*timerPanel, "TimeText", "00:00");
    GameObject* enemiesPanel = Child(*game, "EnemiesPanel", false);
    ui._enemiesRemain = Label(*Child(*enemiesPanel, "EnemiesBox"), "EnemiesRemain", "0");

    ui._startText = Label(*game, "StartText", "", false);
    ui._killThemText = &Label(*game, "KillThemText", "KILL THEM ALL!", false)->gameObject();
    ui._bossComeScreen = &Label(*game, "BossComeScreen", "BOSS IS COMING!", false)->gameObject();

    GameObject* counters = Child(*game, "Counters");
    ui._coins.push_back(Label(*counters, "CoinsText", "0"));
    ui._gems.push_back(Label(*counters, "GemsText", "0"));
    ui._killTexts.push_back(Label(*counters, "KillsText", "0"));

    ui._waveSliders.push_back(Child(*game, "WaveSlider")->AddComponent<UIManager::Slider>());
    GameObject* toggles = Child(*game, "WaveToggles");
    for (int waves : {1, 3, 5, 7}) Child(*toggles, "Waves" + std::to_string(waves), false);
    ui._waveTogglesParent.push_back(toggles);

    ui._chestBlock = Child(canvas, "ChestBlock", false);
    ui._winText = &Label(canvas, "WinText", "WAVE COMPLETE!", false)->gameObject();

    GameObject* win = Child(canvas, "WinScreen", false);
    ui._winScreen = win;
    ui._nextWaveObj = Child(*win, "NextWave");
    ui._finWaveObj = Child(*win, "FinWave");
    ui._loseScreen = Child(canvas, "LoseScreen", false);

    ui._tutorKillScreen = Child(canvas, "TutorKillScreen", false);
    ui._tutorKillScreen2 = Child(canvas, "TutorKillScreen2", false);
}

}  // namespace wg
