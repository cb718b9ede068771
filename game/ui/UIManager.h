#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace wg {

class MatchManager;
class ScreenStack;

// The match screen of a battle scene. During play: the banners that open each
// wave and hand over to the timed stage, the wave timer, the progress bars,
// the enemies-left counter, the kill and boss banners, the wave markers and
// the kill, coin and gem counters. It sits on the match's own object, which
// drives it. Around play it opens and closes the screens (each a Screen on the
// scene's stack, which decides game time and input): a win banner and the win
// screen with the results, the lose screen, the pause menu and the tutorial
// panels.
class UIManager : public Component {
public:
    using TextLabel = Label;

    // Set in the scene.
    TextLabel* _timeText = nullptr;       // its parent is the timer panel
    TextLabel* _enemiesRemain = nullptr;  // its grandparent is the enemies-left panel
    GameObject* _gameBlock = nullptr;
    GameObject* _chestBlock = nullptr;
    GameObject* _killThemText = nullptr;
    GameObject* _winScreen = nullptr;
    GameObject* _loseScreen = nullptr;
    GameObject* _bossComeScreen = nullptr;
    TextLabel* _startText = nullptr;
    // Tutorial panels (TutorialScreen). Each freezes game time until it is dismissed.
    GameObject* _tutorGreetScreen = nullptr;
    GameObject* _tutorMoveScreen = nullptr;
    GameObject* _tutorKillScreen = nullptr;
    GameObject* _tutorKillScreen2 = nullptr;
    GameObject* _tutorSkillScreen = nullptr;
    GameObject* _tutorLevelUpScreen = nullptr;
    GameObject* _finWaveObj = nullptr;
    std::vector<TextLabel*> _coins;
    std::vector<TextLabel*> _gems;
    // Each group has four children: the markers for levels of 1, 3, 5 and 7 waves.
    std::vector<GameObject*> _waveTogglesParent;
    std::vector<Slider*> _waveSliders;
    std::vector<TextLabel*> _killTexts;
    GameObject* _winText = nullptr;
    GameObject* _nextWaveObj = nullptr;
    // The level-up choice screen: the win screen waits while it shows.
    GameObject* _updateScreen = nullptr;
    GameObject* _pauseScreen = nullptr;
    TextLabel* _finTime = nullptr;  // time played, on the win screen
    Button* _nextWaveButton = nullptr;
    Button* _finLevelButton = nullptr;
    Button* _backToMenuBut = nullptr;  // on the lose screen
    Button* _pauseBut = nullptr;
    Button* _backToMenuButPauseMenu = nullptr;
    Button* _disactTutorKill = nullptr;  // the panels' own OK buttons
    Button* _disactTutorLevel = nullptr;
    ScreenStack* _screenStack = nullptr;  // where the screens above open

    // Taken when first active.
    MatchManager* _matchManager = nullptr;

    void OnFirstActive() override;

    // The wave opening: "WAVE n", then "SURVIVE!", then the timed stage.
    Routine StartGame();
    void ShowTime(const std::string& time);
    void UpdateSliders(int maxWaves, int waves, float progress);
    void ShowEnemies();
    void NewWave();
    void KillThemPart();
    void ShowBoss();

    void ShowWin();
    void ShowLose();
    // Opens the pause menu over a match in play: not once the wave is decided,
    // and never over a screen that holds game time (a resume would let it go).
    void MakePause();
    // Closes it: game time goes back to what the screens left declare.
    void UnmakePause();
    // Escape, the pad's Start or the window losing focus: resumes the pause
    // menu when it is the top screen, otherwise pauses as MakePause does.
    void OnPauseRequested();
    // The menu scene loads; leaving the scene lets game time flow again.
    void BackToMenu();
    // Opens a tutorial panel (a screen that freezes game time) over the rest.
    void ShowTutor(GameObject* panel);
    // Closes it wherever it lies; time follows the screens left (the level-up
    // choice under the level-up panel keeps the game frozen).
    void DisactTutor(GameObject* panel);

    // Which child of a wave-marker group fits a level of this many waves; -1 for none.
    static int WaveMarkerChild(int waves);
    // A count as a plain number ("12", "2.5").
    static std::string PlainNumber(float value);
    // The nearest whole number, halves away from zero ("F0").
    static std::string WholeNumber(float value);

private:
    Routine ShowText(GameObject* textScr, float sec);
    Routine WinCor();
    void WinEnd();
    void UpdateKills();
    void UpdateCoinsGems();
    GameObject* TimerPanel() const;
    GameObject* EnemiesPanel() const;
};

}  // namespace wg
