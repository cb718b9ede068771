#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

class AudioManager;
class Button;
class EnergyManager;
class Image;
class InstGemsAdd;
class Label;
class LevelsManager;
class MenuShowcase;
class ParticleSystem;
class Slider;
class Transform;

// Runs the menu scene: loads the profile when the menu is created, shows the balances
// and the account level, switches between the menu's panels, walks a new player
// through the first-play tutorial ("firstPlay" 1 starts the first match at once, 2
// points to the upgrade shop on the return, 0 is a normal visit), starts a match for
// 10 energy, sells a full energy bar for 10 gems, exchanges gems for coins, toggles
// the sound, moves the chosen level of chapter 1 and can wipe the whole profile.
//
// Every balance it changes goes through the profile's mirrored changes, so the file
// that the next menu copies into the stored settings holds it too.
class MenuManager : public Component {
public:
    static constexpr int kEnergyPrice = 10;  // gems for a full energy bar
    static constexpr int kCoinsPerGem = 100;
    static constexpr float kLoadingWait = 0.1f;

    // Balances and account level.
    std::vector<Label*> _coins;
    std::vector<Label*> _gems;
    std::vector<Label*> _energys;  // "40/50"
    Label* _lvlText = nullptr;
    Slider* _xpSlider = nullptr;
    Label* _xpText = nullptr;  // "20/100" on the experience bar

    // Navigation.
    std::vector<Button*> _toMain;
    std::vector<Button*> _toShop;
    std::vector<Button*> _toUpgrades;
    Button* _addEnergyGems = nullptr;     // on the no-energy panel: refill for gems
    Button* _addEnergyGemsSep = nullptr;  // beside the energy balance: opens the no-energy panel
    std::vector<Button*> _chosenLevels;   // chapter 1's level buttons, in level order

    // Panels: the base panels replace one another; the no-energy panel comes over them.
    GameObject* _mainPanel = nullptr;
    GameObject* _levelsPanel = nullptr;
    GameObject* _shopPanel = nullptr;
    GameObject* _noEnergyPanel = nullptr;
    GameObject* _loadingPanel = nullptr;
    GameObject* _upgradesPanel = nullptr;

    GameObject* _tutorToBattle = nullptr;
    GameObject* _tutor2ToUpgrade = nullptr;  // the pointer to the upgrade shop
    // The upgrade shop's pointer at its first purchase, shown when the shop is opened from
    // the pointer above.
    GameObject* _tutor3BuyUpgrade = nullptr;
    std::vector<GameObject*> _overlayEffects;
    Transform* _musicCheck = nullptr;  // child 0 the look of sound off, child 1 of sound on

    GameObject* startBut2 = nullptr;  // the locked state of chapter 2
    GameObject* lock2 = nullptr;
    GameObject* reward = nullptr;  // the daily reward's layer
    // Shown while a reward offered on this visit waits behind the first-play tutorial.
    GameObject* _rewardGift = nullptr;

    InstGemsAdd* _instGemsAdd = nullptr;
    AudioManager* _audioManager = nullptr;
    EnergyManager* _energyManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    MenuShowcase* _showcase = nullptr;  // the stage, showing the chosen hero

    // Redrawn with the balances, by chapter: the chosen level ("LEVEL 2"), the stars of
    // the levels won, and the number of levels.
    std::vector<Label*> _chosenLevelTexts;
    std::vector<std::vector<Image*>> _levelStars;
    std::vector<int> _chapterLevels;
    // Chapter 1's level arrows, faded where they cannot go.
    Button* _prevLevel = nullptr;
    Button* _nextLevel = nullptr;
    // The caption of the loading panel, set to the chapter being loaded.
    Label* _loadingText = nullptr;
    std::vector<std::string> _chapterNames;  // by chapter id, for the loading caption
    // Each base panel's tab, shown as the current one while its panel is up.
    struct Tab {
        GameObject* panel = nullptr;
        GameObject* highlight = nullptr;
    };
    std::vector<Tab> _tabs;

    void UpdateBalances();
    void OpenBasePanels(GameObject* panel);
    void OpenMain();
    void OpenLevels();
    void OpenUpgrades();
    void OpenShop();
    void OpenEnergyPanel();

    // Chapter `id` (0 the first, 1 the second) for 10 energy: with less, the no-energy
    // panel opens and nothing is spent. Once a start is under way further presses do
    // nothing, so a double tap spends once; a locked chapter 2 does not start.
    void StartGame(int id);
    bool starting() const { return _starting; }
    // Steps chapter 1's chosen level, stopping one below the unlocked level.
    void ChangeLevel(int change);
    // Chooses level newIndex of chapter 1 if it is between 0 and the unlocked level.
    void SetLevel(int newIndex);
    // The level arrows: one level down or up within chapter 1's unlocked levels.
    void StepLevel(int change);
    // SetLevel with the button's place in _chosenLevels (its length when absent).
    void ChooseLevel(Button* but);
    // A full energy bar for 10 gems; at full energy nothing is charged; too few gems
    // open the get-gems screen.
    void AddEnergyGems();
    void ChangeMusic();
    // `gems` gems for 100 coins each, if the balance holds them.
    void GemsToGold(int gems);
    void ShowReward();
    // Wipes the stored settings, the profile file and the owned upgrade levels; the next
    // menu starts a new profile.
    void DeleteSavings();

    // Whether chapter 2 can be played: every level of chapter 1 won.
    static bool Charter2Unlocked();

    void OnCreated() override;
    void OnFirstActive() override;

private:
    Routine StartGameCor(int id);
    void ShowChosenLevels();
    int LevelsOf(int charter) const;
    void ShowSoundMark(bool on);
    void ShowCharter2Lock();

    bool _starting = false;
};

}  // namespace wg
