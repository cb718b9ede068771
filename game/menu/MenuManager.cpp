#include "game/menu/MenuManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSceneManager.h"
#include "game/hero/HeroContentReader.h"
#include "game/hero/HeroManager.h"
#include "game/menu/InstGemsAdd.h"
#include "game/menu/LevelsManager.h"
#include "game/menu/MenuShowcase.h"
#include "game/profile/EnergyManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/RewardsManager.h"
#include "game/profile/ShopData.h"

namespace wg {

namespace {

using Profile = PrefsManager;

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetTexts(const std::vector<Label*>& labels, const std::string& text) {
    for (Label* label : labels)
        if (label) label->SetText(text);
}

}  // namespace

bool MenuManager::Charter2Unlocked() {
    return Profile::GetUnlockedLevelCharter1() > 3;
}

void MenuManager::OnCreated() {
    // Every visit to the menu copies the profile file into the stored settings, so the
    // two cannot drift apart, and each chapter's choice starts at its newest level; the
    // owned upgrade levels come from the file too, whether or not the shop is opened.
    JSONSaver::CheckFile();
    ShopData::Shared().CopyLevelsFrom(JSONSaver::gameData);
}

void MenuManager::OnFirstActive() {
    UpdateBalances();
    for (Button* button : _toMain)
        if (button) button->onClick.AddListener(*this, [this] { OpenMain(); });
    for (Button* button : _toShop)
        if (button) button->onClick.AddListener(*this, [this] { OpenShop(); });
    for (Button* button : _toUpgrades)
        if (button) button->onClick.AddListener(*this, [this] { OpenUpgrades(); });
    _energyManager = GetComponent<EnergyManager>();
    _levelsManager = GetComponent<LevelsManager>();
    if (_addEnergyGems) _addEnergyGems->onClick.AddListener(*this, [this] { AddEnergyGems(); });
    if (_addEnergyGemsSep) _addEnergyGemsSep->onClick.AddListener(*this, [this] { OpenEnergyPanel(); });

    switch (Profile::GetFirstPlay()) {
        case 0:
            OpenMain();
            Log::Info("zero");
            break;
        case 1:
            // A new profile goes straight into its first match, which shows the tutorial.
            Profile::ChangeFirstPlay(2);
            StartGame(0);
            Log::Info("one");
            Show(reward, false);
            break;
        case 2:
            Profile::ChangeFirstPlay(0);
            OpenMain();
            UpdateBalances();
            Show(_tutor2ToUpgrade, true);
            Log::Info("two");
            Show(reward, false);
            break;
        default:
            break;
    }

    ShowSoundMark(Profile::GetSound() == 1);
    ShowCharter2Lock();
    const auto* rewards = GetComponent<RewardsManager>();
    Show(_rewardGift, reward && !reward->activeSelf() && rewards && rewards->offered() && !_starting);
}

void MenuManager::ShowCharter2Lock() {
    const bool unlocked = Charter2Unlocked();
    Show(startBut2, !unlocked);
    Show(lock2, !unlocked);
}

void MenuManager::UpdateBalances() {
    SetTexts(_coins, std::to_string(Profile::GetCoins()));
    SetTexts(_gems, std::to_string(Profile::GetGems()));
    SetTexts(_energys, std::to_string(Profile::GetEnergy()) + "/" + std::to_string(Profile::kMaxEnergy));
    const int level = Profile::GetPlayerLevel();
    if (_lvlText) _lvlText->SetText(std::to_string(level));
    if (_xpSlider) {
        // Level 0 has a range of 0: the slider then draws empty (no fraction is taken of it).
        _xpSlider->SetMaxValue(static_cast<float>(level) * 100.0f);
        _xpSlider->SetValue(static_cast<float>(Profile::GetPlayerXP()));
    }
    // Level 0 has no threshold: its next gain is a level.
    const std::string xp = std::to_string(Profile::GetPlayerXP());
    if (_xpText) _xpText->SetText(level > 0 ? xp + "/" + std::to_string(std::int64_t{level} * 100) : xp);
    ShowChosenLevels();
}

int MenuManager::LevelsOf(int charter) const {
    if (charter < 0 || charter >= static_cast<int>(_chapterLevels.size())) return Profile::kAllLevelsWon;
    return std::max(1, _chapterLevels[static_cast<std::size_t>(charter)]);
}

void MenuManager::ShowChosenLevels() {
    const int chosen[] = {Profile::GetChosenLevelCharter1(), Profile::GetChosenLevelCharter2()};
    const int unlocked[] = {Profile::GetUnlockedLevelCharter1(), Profile::GetUnlockedLevelCharter2()};
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A finished chapter's choice may point past its last level, which the match plays.
        const int shown = std::clamp(chosen[i], 0, LevelsOf(i) - 1) + 1;
        if (at < _chosenLevelTexts.size() && _chosenLevelTexts[at])
            _chosenLevelTexts[at]->SetText("LEVEL " + std::to_string(shown));
        if (at < _levelStars.size())
            for (std::size_t s = 0; s < _levelStars[at].size(); ++s)
                if (Image* star = _levelStars[at][s])
                    star->picture = Picture::Named(static_cast<int>(s) < unlocked[i] ? "star" : "starEmpty");
    }
    const int level = Profile::GetChosenLevelCharter1();
    if (_prevLevel) _prevLevel->interactable = level > 0;
    if (_nextLevel) _nextLevel->interactable = level < std::min(unlocked[0], LevelsOf(0) - 1);
}

void MenuManager::StepLevel(int change) {
    const int target = Profile::GetChosenLevelCharter1() + change;
    if (target <= LevelsOf(0) - 1) SetLevel(target);
}

void MenuManager::OpenBasePanels(GameObject* panel) {
    // The panel asked for stays as it is when it is already up (it keeps its place
    // under a screen that came over it); the others go.
    for (GameObject* other : {_mainPanel, _levelsPanel, _shopPanel, _noEnergyPanel, _loadingPanel,
                              _upgradesPanel, _tutorToBattle})
        if (other != panel) Show(other, false);
    Show(panel, true);
    if (!_overlayEffects.empty() && _overlayEffects.front() && !_overlayEffects.front()->activeSelf())
        for (GameObject* effect : _overlayEffects) Show(effect, true);
    for (const Tab& tab : _tabs) Show(tab.highlight, tab.panel == panel);
    // The hero shop puts the hero on view on the stage; elsewhere the chosen one stands there.
    if (_showcase && panel != _shopPanel)
        _showcase->ShowHero(HeroManager::StoredHero(HeroContentReader::kHeroes));
    UpdateBalances();
}

void MenuManager::OpenMain() {
    OpenBasePanels(_mainPanel);
}
void MenuManager::OpenLevels() {
    OpenBasePanels(_levelsPanel);
}
void MenuManager::OpenShop() {
    OpenBasePanels(_shopPanel);
}

void MenuManager::OpenUpgrades() {
    // The pointer has done its work once the shop is open; the shop's own pointer takes
    // over, at the first purchase.
    const bool tutorial = _tutor2ToUpgrade && _tutor2ToUpgrade->activeSelf();
    Show(_tutor2ToUpgrade, false);
    OpenBasePanels(_upgradesPanel);
    if (tutorial) Show(_tutor3BuyUpgrade, true);
}

void MenuManager::OpenEnergyPanel() {
    Show(_noEnergyPanel, true);
    for (GameObject* effect : _overlayEffects) Show(effect, false);
}

void MenuManager::StartGame(int id) {
    if (_starting) return;
    if (id == 1 && !Charter2Unlocked()) return;
    if (id < 0 || id + 1 >= runtime().sceneCount()) {
        Log::Error("There is no battle scene for chapter " + std::to_string(id + 1));
        return;
    }
    if (Profile::GetEnergy() < EnergyManager::kMatchCost) {
        OpenEnergyPanel();
        return;
    }
    _starting = true;
    if (_loadingText && id < static_cast<int>(_chapterNames.size()))
        _loadingText->SetText(_chapterNames[static_cast<std::size_t>(id)]);
    OpenBasePanels(_loadingPanel);
    if (_energyManager)
        _energyManager->SpendEnergy();
    else
        Profile::ChangeEnergy(-EnergyManager::kMatchCost);
    UpdateBalances();
    StartRoutine(StartGameCor(id));
}

Routine MenuManager::StartGameCor(int id) {
    co_await WaitForSeconds{kLoadingWait};
    if (GameSceneManager* scenes = GameSceneManager::Instance)
        scenes->Game(id);
    else
        runtime().LoadScene(id + 1);
}

void MenuManager::ChangeLevel(int change) {
    const int chosen = Profile::GetChosenLevelCharter1();
    const int unlocked = Profile::GetUnlockedLevelCharter1();
    if (chosen + change >= 0 && chosen + change <= unlocked - 1) Profile::ChangeChosenLevel1(chosen + change);
    ShowChosenLevels();
    if (_levelsManager) _levelsManager->ChooseLevel();
}

void MenuManager::SetLevel(int newIndex) {
    if (newIndex >= 0 && newIndex <= Profile::GetUnlockedLevelCharter1())
        Profile::ChangeChosenLevel1(newIndex);
    ShowChosenLevels();
    if (_levelsManager) _levelsManager->ChooseLevel();
}

void MenuManager::ChooseLevel(Button* but) {
    const auto at = std::find(_chosenLevels.begin(), _chosenLevels.end(), but);
    SetLevel(static_cast<int>(at - _chosenLevels.begin()));
}

void MenuManager::AddEnergyGems() {
    if (Profile::GetEnergy() >= Profile::kMaxEnergy) return;
    if (!_instGemsAdd || !_instGemsAdd->SpendGems(kEnergyPrice)) return;
    Profile::ChangeEnergy(Profile::kMaxEnergy);
    UpdateBalances();
    OpenMain();
}

void MenuManager::ShowSoundMark(bool on) {
    if (!_musicCheck || _musicCheck->childCount() < 2) return;
    _musicCheck->GetChild(1).gameObject().SetActive(on);
    _musicCheck->GetChild(0).gameObject().SetActive(!on);
}

void MenuManager::ChangeMusic() {
    // Off is what the profile holds as 0; the switch turns it the other way.
    const bool wasOff = Profile::GetSound() == 0;
    if (_audioManager) {
        // The audio manager's own switch, as in the pause menu, from the profile's state.
        _audioManager->_soundOff = wasOff;
        _audioManager->SwitchSound();
    } else {
        Profile::ChangeSound(wasOff ? 1 : 0);
    }
    ShowSoundMark(wasOff);
}

void MenuManager::GemsToGold(int gems) {
    // A count of none or fewer would turn coins back into gems.
    if (gems <= 0 || Profile::GetGems() < gems) return;
    Profile::ChangeGems(-gems);
    const std::int64_t coins = std::int64_t{gems} * kCoinsPerGem;
    Profile::ChangeCoins(static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max())));
    UpdateBalances();
}

void MenuManager::ShowReward() {
    Show(reward, true);
    Show(_rewardGift, false);
}

void MenuManager::DeleteSavings() {
    Settings::DeleteAll();
    const std::filesystem::path path = DataFolder::Path() / JSONSaver::fileName;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        if (std::filesystem::remove(path, error))
            std::printf("Файл успешно удален.\n");
        else
            std::printf("Произошла ошибка: %s\n", error.message().c_str());
    } else {
        std::printf("Файл не существует.\n");
    }
    std::fflush(stdout);
    // The levels the next match reads go with the file that held them.
    ShopData::Shared().CopyLevelsFrom(GameData());
    Profile::ChangeEnergy(Profile::kMaxEnergy);
    UpdateBalances();
    ShowCharter2Lock();
    if (_levelsManager) {
        _levelsManager->UpdateLevelView();
        _levelsManager->ChooseLevel();
    }
    if (_showcase) _showcase->ShowHero(0);
}

}  // namespace wg
