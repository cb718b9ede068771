#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace wg {

class AudioManager;
class InstGemsAdd;
class MatchManager;
class ScreenStack;
class Transform;
class WeaponTypeParent;
struct MatchSummary;

// The match screen of a battle scene. During play: the banners that open each
// wave and hand over to the timed stage, the wave timer, the progress bars,
// the enemies-left counter, the kill and boss banners, the wave markers and
// the kill, coin and gem counters. It sits on the match's own object, which
// drives it. Around play it opens and closes the screens (each a Screen on the
// scene's stack, which decides game time and input): the win sequence and the win
// screen with the heal offer, the lose screen with the revive offer, the chest, the
// level-finished, weapon-unlock and chapter-unlock screens, the pause menu with
// the settings and the sound switch, and the tutorial panels.
class UIManager : public Component {
public:
    using TextLabel = Label;

    // Healing on the win screen and reviving on the lose screen cost this many gems.
    static constexpr int kGemPrice = 10;

    // Set in the scene.
    TextLabel* _timeText = nullptr;       // its parent is the timer panel
    TextLabel* _enemiesRemain = nullptr;  // its grandparent is the enemies-left panel
    GameObject* _gameBlock = nullptr;
    GameObject* _chestBlock = nullptr;  // the chest group (ChestScreen)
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
    GameObject* _finLevelScreen = nullptr;
    GameObject* _pauseScreen = nullptr;
    GameObject* _unlockWeaponScreen = nullptr;
    Button* _disactTutorMove = nullptr;
    Button* _disactTutorKill = nullptr;  // the panels' own OK buttons
    Button* _disactTutorLevel = nullptr;
    Button* _healGems = nullptr;
    GameObject* _notHealButs = nullptr;  // the heal offer
    GameObject* _healButs = nullptr;     // its used state
    Button* _reviveGems = nullptr;
    Button* _backToMenuBut = nullptr;   // on the lose screen
    Button* _backToMenuBut2 = nullptr;  // on the chapter-unlock panel
    Button* _backToMenuButUnlockWeapon = nullptr;
    Button* _backToMenuButPauseMenu = nullptr;
    Button* _pauseBut = nullptr;
    Button* _nextWaveButton = nullptr;
    Button* _finishButton = nullptr;    // the finish group's: on to the level-finished screen
    Button* _finLevelButton = nullptr;  // the level-finished screen's: what the level unlocked, or the menu
    Button* _chestButWin = nullptr;
    Button* _chestButLose = nullptr;
    Button* _collectChest = nullptr;
    Button* _soundToggle = nullptr;
    Slider* _healthSlider = nullptr;  // the hero's health on the win screen
    TextLabel* _finTime = nullptr;    // time played, on the win screen
    TextLabel* _charter = nullptr;    // the chapter and level caption of the win screen
    GameObject* _loseGems = nullptr;  // the gems rows of the lose and win screens
    GameObject* _winGems = nullptr;
    Image* _unlockWeaponImage = nullptr;
    TextLabel* _unlockWeaponName = nullptr;
    TextLabel* _unlockWeaponDescr = nullptr;
    Transform* _musicCheck = nullptr;  // child 0 the look for sound off, child 1 for sound on
    GameObject* unlockCharter = nullptr;
    ScreenStack* _screenStack = nullptr;  // where the screens above open
    int _charters = 1;                    // chapters the game has (one battle scene each)

    // Taken when first active.
    MatchManager* _matchManager = nullptr;
    InstGemsAdd* _instGemsAdd = nullptr;
    AudioManager* _audioManager = nullptr;

    void OnFirstActive() override;

    // The wave opening: "WAVE n", then "SURVIVE!", then the timed stage.
    Routine StartGame();
    void ShowTime(const std::string& time);
    void UpdateSliders(int maxWaves, int waves, float progress);
    void ShowEnemies();
    void NewWave();
    void KillThemPart();
    void ShowBoss();

    // The win sequence: banner, the remaining gems pulled in, any level-up choice
    // they bring, then the win screen.
    void ShowWin();
    // The lose screen over the slowed field, with the revive offer.
    void ShowLose();
    // After the win sequence or the chest: the win or the lose screen, as the match ended.
    void AfterChest();
    // The chest group, from the win or the lose screen.
    void ShowChest();
    // Revives the hero for gems: once per loss, and only when the gems are there
    // (otherwise the get-gems screen opens and nothing else changes).
    void ReviveGems();
    // Heals the hero to full for gems, once per win screen; nothing at full health.
    void HealGems();
    // The finish group: the level-finished screen in place of the win screen.
    void OpenFinScreen();
    // The level-finished screen's button: the weapon the level unlocks, else the
    // next chapter the level opened, else the menu.
    void FinLevel();
    // Opens the pause menu over a match in play: not once the wave is decided,
    // and never over a screen that holds game time (a resume would let it go).
    void MakePause();
    // Closes it: game time goes back to what the screens left declare.
    void UnmakePause();
    // Escape, the pad's Start or the window losing focus: resumes the pause
    // menu when it is the top screen, otherwise pauses as MakePause does.
    void OnPauseRequested();
    // The sound switch of the pause menu.
    void ChangeMusic();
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
    // The caption of the result screens: "CHARTER 2." and the level, both 1-based.
    static std::string CharterCaption(int charter, int level);
    // Whether a hero at `health` of `maxHealth` is at full health for the heal offer:
    // both to the nearest whole number, health no lower than the maximum.
    static bool FullHealth(float health, float maxHealth);

    // The weapon the level gives that this battle could not offer yet, or null.
    WeaponTypeParent* WeaponToUnlock() const;
    // Finishing this level opened the chapter after it (1-based), or 0.
    int CharterOpened() const;

private:
    Routine ShowText(GameObject* textScr, float sec);
    Routine WinCor();
    void WinEnd();
    void LoseEnd();
    void UnlockWeapon();
    void ShowCharterUnlock();
    void InitAudio();
    void ShowSound(bool on);
    void ShowGemsRows();
    void ShowResults(GameObject* screen, MatchSummary& summary);
    void UpdateKills();
    void UpdateCoinsGems();
    GameObject* TimerPanel() const;
    GameObject* EnemiesPanel() const;
};

}  // namespace wg
