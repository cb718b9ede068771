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

Label* MakeLabel(GameObject& parent, const std::string& name, const std::string& text,
                            bool active = true) {
    auto* label = Child(parent, name, active)->AddComponent<Label>();
    label->text = text;
    return label;
}

}  // namespace

void MatchHudBuilder::Build(GameObject& canvas, UIManager& ui) {
    GameObject* game = Child(canvas, "GameBlock");
    ui._gameBlock = game;

    GameObject* timerPanel = Child(*game, "TimerPanel");
    ui._timeText = MakeLabel(*timerPanel, "TimeText", "00:00");
    GameObject* enemiesPanel = Child(*game, "EnemiesPanel", false);
    ui._enemiesRemain = MakeLabel(*Child(*enemiesPanel, "EnemiesBox"), "EnemiesRemain", "0");

    ui._startText = MakeLabel(*game, "StartText", "", false);
    ui._killThemText = &MakeLabel(*game, "KillThemText", "KILL THEM ALL!", false)->gameObject();
    ui._bossComeScreen = &MakeLabel(*game, "BossComeScreen", "BOSS IS COMING!", false)->gameObject();

    GameObject* counters = Child(*game, "Counters");
    ui._coins.push_back(MakeLabel(*counters, "CoinsText", "0"));
    ui._gems.push_back(MakeLabel(*counters, "GemsText", "0"));
    ui._killTexts.push_back(MakeLabel(*counters, "KillsText", "0"));

    ui._waveSliders.push_back(Child(*game, "WaveSlider")->AddComponent<Slider>());
    GameObject* toggles = Child(*game, "WaveToggles");
    for (int waves : {1, 3, 5, 7}) Child(*toggles, "Waves" + std::to_string(waves), false);
    ui._waveTogglesParent.push_back(toggles);

    ui._chestBlock = Child(canvas, "ChestBlock", false);
    ui._winText = &MakeLabel(canvas, "WinText", "WAVE COMPLETE!", false)->gameObject();

    GameObject* win = Child(canvas, "WinScreen", false);
    ui._winScreen = win;
    ui._nextWaveObj = Child(*win, "NextWave");
    ui._finWaveObj = Child(*win, "FinWave");
    ui._loseScreen = Child(canvas, "LoseScreen", false);

    ui._tutorGreetScreen = Child(canvas, "TutorGreetScreen", false);
    ui._tutorMoveScreen = Child(canvas, "TutorMoveScreen", false);
    ui._tutorKillScreen = Child(canvas, "TutorKillScreen", false);
    ui._tutorKillScreen2 = Child(canvas, "TutorKillScreen2", false);
    ui._tutorSkillScreen = Child(canvas, "TutorSkillScreen", false);
    ui._tutorLevelUpScreen = Child(canvas, "TutorLevelUpScreen", false);
}

}  // namespace wg
