/*
 * Runs what the player sees around a battle: wave banners, timer and counters during play, then
 * the result, chest, unlock, pause and tutorial screens. OnFirstActive binds the buttons, the
 * pause input and the balance and kill events once; the match drives the rest through the public
 * methods. A won wave goes from ShowWin through WinCor and AfterChest to WinEnd, a loss from
 * ShowLose to LoseEnd, and both fill their screen in ShowResults. From the win screen the finish
 * button leads to the level-finished screen, then to a new weapon, a new chapter or the menu.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "game/audio/AudioManager.h"
#include "game/core/RecordFormat.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchStats.h"
#include "game/menu/InstGemsAdd.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/WinScreenFlow.h"
#include "game/ui/screens/CharterUnlockScreen.h"
#include "game/ui/screens/ChestScreen.h"
#include "game/ui/screens/LevelFinishedScreen.h"
#include "game/ui/screens/LoseScreen.h"
#include "game/ui/screens/WeaponUnlockScreen.h"
#include "game/ui/screens/WinScreen.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsList.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

using Hero = PlayerMoveController;

// Scene objects may be left unset, so null is skipped here and callers need not test for it.
void Show(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A screen opens on its stack and closes from wherever it lies in it.
void Open(GameObject* screen) {
    // An object without a Screen component is only switched on or off, which leaves the stack, and
    // with it game time and input, untouched.
    if (Screen* s = screen != nullptr ? screen->GetComponent<Screen>() : nullptr)
        s->Open();
    else
        Show(screen, true);
}

void Close(GameObject* screen) {
    if (Screen* s = screen != nullptr ? screen->GetComponent<Screen>() : nullptr)
        s->Close();
    else
        Show(screen, false);
}

// Activity is asked of the whole hierarchy, so a screen switched on under an inactive parent
// counts as closed, as does null. Button handlers lean on this to ignore a press that comes after
// their screen is gone.
bool IsOpen(const GameObject* screen) {
    return screen != nullptr && screen->activeInHierarchy();
}

// Null both for an unset root and for one without that component, so ShowResults can try one
// screen type after another.
template <class T>
T* ScreenOf(GameObject* root) {
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

}  // namespace

int UIManager::WaveMarkerChild(int waves) {
    // A count without a marker, such as 4, gives -1. That equals no child index, so OnFirstActive
    // then hides the whole group.
    switch (waves) {
        case 1:
            return 0;
        case 3:
            return 1;
        case 5:
            return 2;
        case 7:
            return 3;
        default:
            return -1;
    }
}

std::string UIManager::PlainNumber(float value) {
    return RecordFormat::FormatFloat(value);
}

std::string UIManager::WholeNumber(float value) {
    // std::round takes halves away from zero, so 12.5 becomes "13". Going through an integer also
    // drops the sign of a negative zero: -0.4 prints "0".
    return std::to_string(static_cast<long long>(std::round(static_cast<double>(value))));
}

std::string UIManager::CharterCaption(int charter, int level) {
    // The numbers are printed as given, (2, 3) as "CHARTER 2.3". The match counts both from zero,
    // so callers add one.
    return "CHARTER " + std::to_string(charter) + "." + std::to_string(level);
}

// Both sides are rounded before they are compared: 99.6 of 100 is full, while 99.4 rounds to 99
// and is not. WinEnd greys the heal button and HealGems refuses the press by this same test, so
// the two agree.
bool UIManager::FullHealth(float health, float maxHealth) {
    // Regeneration is not held to the maximum: health above it counts as full too.
    return std::lround(health) >= std::lround(maxHealth);
}

void UIManager::OnFirstActive() {
    // The match manager is taken first because the wave markers below ask it for the wave count,
    // and the audio manager must be found before InitAudio sets its volumes.
    _matchManager = GetComponent<MatchManager>();
    _audioManager = runtime().FindObjectOfType<AudioManager>();
    InitAudio();
    _instGemsAdd = GetComponent<InstGemsAdd>();

    Hero::balance.AddListener(*this, [this] { UpdateCoinsGems(); });
    EnemySpawner::kill.AddListener(*this, [this] { UpdateKills(); });

    const std::string zero = "0";
    for (TextLabel* label : _coins) label->text = zero;
    for (TextLabel* label : _gems) label->text = zero;

    const int fitting = WaveMarkerChild(_matchManager->WaveCount());
    for (GameObject* group : _waveTogglesParent)
        for (int i = 0; i < group->childCount(); ++i) group->GetChild(i)->SetActive(i == fitting);

    // A button the scene leaves unset is skipped, so its action is simply not offered.
    auto bind = [this](Button* button, auto action) {
        if (button != nullptr) button->onClick.AddListener(*this, action);
    };
    bind(_nextWaveButton, [this] {
        // One press starts one wave: a second in the same frame finds the screen gone.
        if (IsOpen(_winScreen)) _matchManager->NewWave();
    });
    bind(_finishButton, [this] { OpenFinScreen(); });
    bind(_finLevelButton, [this] { FinLevel(); });
    bind(_backToMenuBut, [this] { BackToMenu(); });
    bind(_backToMenuBut2, [this] { BackToMenu(); });
    bind(_backToMenuButUnlockWeapon, [this] {
        // A level that gives a weapon and opens a chapter shows both.
        if (CharterOpened() > 0)
            ShowCharterUnlock();
        else
            BackToMenu();
    });
    bind(_pauseBut, [this] { MakePause(); });
    // Unlike the pause button, which only opens the menu, this request can also close it.
    runtime().system<InputSystem>().onPauseRequested.AddListener(*this, [this] { OnPauseRequested(); });
    bind(_backToMenuButPauseMenu, [this] { BackToMenu(); });
    bind(_healGems, [this] { HealGems(); });
    bind(_reviveGems, [this] { ReviveGems(); });
    bind(_chestButWin, [this] { ShowChest(); });
    bind(_chestButLose, [this] { ShowChest(); });
    bind(_collectChest, [this] { AfterChest(); });
    bind(_soundToggle, [this] { ChangeMusic(); });
    bind(_disactTutorMove, [this] { DisactTutor(_tutorMoveScreen); });
    bind(_disactTutorKill, [this] { DisactTutor(_tutorKillScreen); });
    bind(_disactTutorLevel, [this] { DisactTutor(_tutorLevelUpScreen); });
}

void UIManager::InitAudio() {
    // A saved value of 1 means sound on; other values count as off.
    const bool on = PrefsManager::GetSound() == 1;
    if (_audioManager != nullptr) {
        const float volume = on ? 1.0f : 0.0f;
        if (_audioManager->audioSource1 != nullptr) _audioManager->audioSource1->SetVolume(volume);
        if (_audioManager->audioSource2 != nullptr) _audioManager->audioSource2->SetVolume(volume);
    }
    ShowSound(on);
}

void UIManager::ShowSound(bool on) {
    // Both looks must exist before either is switched, since child 1 needs a second child.
    if (_musicCheck == nullptr || _musicCheck->childCount() < 2) return;
    _musicCheck->GetChild(0).gameObject().SetActive(!on);
    _musicCheck->GetChild(1).gameObject().SetActive(on);
}

void UIManager::ChangeMusic() {
    // The setting is read before SwitchSound is called, and the icon takes the opposite of it.
    const bool wasOn = PrefsManager::GetSound() == 1;
    ShowSound(!wasOn);
    if (_audioManager != nullptr) _audioManager->SwitchSound();
}

// Three seconds of game time pass before the timed stage begins: 0.5 of waiting, 1 of the wave
// number, 0.5 of waiting, 1 of "SURVIVE!". One label serves both banners, so its text changes
// while it is hidden between them.
Routine UIManager::StartGame() {
    co_await WaitForSeconds{0.5f};
    _startText->text = "WAVE ";
    // _curWave counts from zero, so the first wave reads "WAVE 1".
    _startText->text += std::to_string(_matchManager->_curWave + 1);
    Show(&_startText->gameObject(), true);
    co_await WaitForSeconds{1.0f};
    Show(&_startText->gameObject(), false);
    co_await WaitForSeconds{0.5f};
    _startText->text = "SURVIVE!";
    Show(&_startText->gameObject(), true);
    co_await WaitForSeconds{1.0f};
    Show(&_startText->gameObject(), false);

    _matchManager->MainStagePart();
    if (_matchManager->needTutor) ShowTutor(_tutorKillScreen);
    co_await WaitForSeconds{3.0f};  // runs only once the tutorial lets time flow again
    if (_matchManager->needTutor) ShowTutor(_tutorKillScreen2);
}

void UIManager::ShowTime(const std::string& time) {
    _timeText->text = time;
}

void UIManager::UpdateSliders(int maxWaves, int waves, float progress) {
    for (Slider* slider : _waveSliders) {
        // One wave takes 100 units of the bar: with 5 waves, 2 of them behind and a progress of
        // 0.5, the maximum is 500 and the value 250.
        slider->SetMaxValue(static_cast<float>(maxWaves * 100));
        slider->SetValue(static_cast<float>(waves * 100) + progress * 100.0f);
    }
}

void UIManager::ShowEnemies() {
    // Call this only while an EnemySpawner exists; UpdateKills has the same precondition.
    _enemiesRemain->text = PlainNumber(EnemySpawner::Instance->curEnemy);
}

GameObject* UIManager::TimerPanel() const {
    // The panel is found from the label's place in the scene, so wrapping the label in another
    // object would change what gets hidden.
    return _timeText->gameObject().parent();
}

GameObject* UIManager::EnemiesPanel() const {
    // One level further up than for the timer; a label without a parent gives null, which Show
    // skips.
    GameObject* parent = _enemiesRemain->gameObject().parent();
    return parent != nullptr ? parent->parent() : nullptr;
}

void UIManager::NewWave() {
    // Undoes what the result screens and ShowChest left behind. The timer panel then stands in for
    // the enemies panel until KillThemPart swaps them.
    Show(_gameBlock, true);
    Close(_winScreen);
    Close(_loseScreen);
    Close(_chestBlock);
    Show(_finWaveObj, false);
    Show(TimerPanel(), true);
    Show(EnemiesPanel(), false);
}

void UIManager::KillThemPart() {
    Show(TimerPanel(), false);
    Show(EnemiesPanel(), true);
    StartRoutine(ShowText(_killThemText, 2.0f));
}

void UIManager::ShowBoss() {
    StartRoutine(ShowText(_bossComeScreen, 2.0f));
}

// The wait runs on game time, so a screen that freezes the game also holds the banner up.
// KillThemPart and ShowBoss start this and go on at once, while WinCor awaits it and continues
// once the banner is hidden.
Routine UIManager::ShowText(GameObject* textScr, float sec) {
    Show(textScr, true);
    co_await WaitForSeconds{sec};
    Show(textScr, false);
}

void UIManager::UpdateKills() {
    for (TextLabel* label : _killTexts) label->text = PlainNumber(EnemySpawner::Instance->killedEnemy);
    UpdateCoinsGems();
}

void UIManager::UpdateCoinsGems() {
    const Hero* hero = Hero::Instance;
    // Without a hero the counters keep their last text.
    if (hero == nullptr) return;
    for (TextLabel* label : _coins) label->text = WholeNumber(hero->coins);
    for (TextLabel* label : _gems) label->text = std::to_string(hero->gems);
}

void UIManager::ShowGemsRows() {
    // No hero or no gems hides the row on both result screens, whichever of them opens next.
    const bool any = Hero::Instance != nullptr && Hero::Instance->gems != 0;
    Show(_loseGems, any);
    Show(_winGems, any);
}

void UIManager::ShowWin() {
    ShowGemsRows();
    // The heal offer is there again on every win screen.
    Show(_notHealButs, true);
    Show(_healButs, false);
    // Returns at once; the win screen opens later, when the routine reaches AfterChest.
    StartRoutine(WinCor());
}

Routine UIManager::WinCor() {
    co_await ShowText(_winText, 1.0f);
    if (Hero::Instance) Hero::Instance->MagnitAllXP();
    co_await WaitForSeconds{1.0f};
    // The pulled gems may have opened the level-up choice; the win screen comes after it.
    while (_updateScreen != nullptr && _updateScreen->activeInHierarchy()) co_await NextFrame{};
    AfterChest();
}

// Reached from the end of the win sequence and from the chest's collect button. The chest opens
// from either result screen, so the match's recorded end decides which one comes back; an end
// other than Lose gives the win screen.
void UIManager::AfterChest() {
    Close(_chestBlock);
    ShowGemsRows();
    if (_matchManager->_end == MatchManager::End::Lose)
        LoseEnd();
    else
        WinEnd();
}

void UIManager::ShowResults(GameObject* screen, MatchSummary& summary) {
    // Without match statistics the screen shows an empty summary.
    summary = MatchStats::Instance != nullptr ? MatchStats::Instance->Summary() : MatchSummary{};
    const std::string caption = CharterCaption(_matchManager->charter + 1, _matchManager->level + 1);
    // The current wave counted from one: a _curWave of 2 gives 3. The win track stars that place
    // and the lose track crosses it.
    const float finished = static_cast<float>(_matchManager->_curWave + 1);
    if (auto* win = ScreenOf<WinScreen>(screen)) {
        win->stats.Show(summary);
        if (win->caption) win->caption->text = caption;
        if (win->track) {
            // Must be set before ShowWinWave, which lays out the places and bars from it.
            win->track->_waves = static_cast<float>(_matchManager->WaveCount());
            win->track->ShowWinWave(finished);
        }
    } else if (auto* lose = ScreenOf<LoseScreen>(screen)) {
        lose->stats.Show(summary);
        if (lose->caption) lose->caption->text = caption;
        if (lose->track) {
            lose->track->_waves = static_cast<float>(_matchManager->WaveCount());
            lose->track->ShowWinWave(finished);
        }
        lose->ShowBalance(PrefsManager::GetGems());
    } else if (auto* fin = ScreenOf<LevelFinishedScreen>(screen)) {
        fin->stats.Show(summary);
        if (fin->caption) fin->caption->text = caption;
    }
    ShowGemsRows();
}

void UIManager::WinEnd() {
    // After the tutorial or the final wave there is no next wave to offer, so the finish group
    // replaces the next-wave group.
    const bool finished = _matchManager->needTutor || _matchManager->finalWave;
    Show(_finWaveObj, finished);
    Show(_nextWaveObj, !finished);
    // What the win sequence brought in (weapons kill on after the wave's credit) is the
    // profile's too before the screen shows it.
    _matchManager->CreditBalances();
    Open(_winScreen);
    if (const Hero* hero = Hero::Instance; hero && _healthSlider) {
        _healthSlider->SetMaxValue(hero->_maxHealth);
        _healthSlider->SetValue(hero->_curHealth);
        // Greyed while there is nothing to heal (a press would do nothing anyway).
        if (_healGems != nullptr)
            _healGems->interactable = !hero->IsDown() && !FullHealth(hero->_curHealth, hero->_maxHealth);
    }
    if (_finTime != nullptr) _finTime->text = MatchManager::ConvertTime(_matchManager->_spentTimeTotal);
    MatchSummary summary;
    ShowResults(_winScreen, summary);
    if (_charter != nullptr)
        _charter->text = CharterCaption(_matchManager->charter + 1, _matchManager->level + 1);
}

void UIManager::ShowLose() {
    ShowGemsRows();
    LoseEnd();
}

void UIManager::LoseEnd() {
    Open(_loseScreen);
    MatchSummary summary;
    ShowResults(_loseScreen, summary);
}

void UIManager::ShowChest() {
    // Opening the chest closes both result screens, so a second press stops here.
    if (!IsOpen(_winScreen) && !IsOpen(_loseScreen)) return;
    // AfterChest does not bring the game block back; NewWave and ReviveGems do.
    Show(_gameBlock, false);
    Close(_winScreen);
    Close(_loseScreen);
    const Hero* hero = Hero::Instance;
    if (auto* chest = ScreenOf<ChestScreen>(_chestBlock))
        chest->ShowLoot(hero ? hero->coins : 0.0f, hero ? hero->gems : 0);
    else
        Open(_chestBlock);
}

void UIManager::ReviveGems() {
    // Only a hero who is down, under the open lose screen: a second press of the
    // same revive finds him up and pays nothing.
    const Hero* hero = Hero::Instance;
    if (!IsOpen(_loseScreen) || hero == nullptr || !hero->IsDown()) return;
    // Stage::Win is also the stage of a decided loss, so it is paired here with an end of Lose.
    if (_matchManager->_end != MatchManager::End::Lose || _matchManager->_stage != MatchManager::Stage::Win)
        return;
    // Payment is the last condition, so a revive refused above costs nothing, and a failed payment
    // leaves the hero down.
    if (_instGemsAdd == nullptr || !_instGemsAdd->SpendGems(kGemPrice)) {
        // The get-gems screen is up; the lose screen waits under it.
        if (auto* lose = ScreenOf<LoseScreen>(_loseScreen)) lose->ShowBalance(PrefsManager::GetGems());
        return;
    }
    Show(_gameBlock, true);
    _matchManager->Revive();
    Close(_loseScreen);
}

void UIManager::HealGems() {
    Hero* hero = Hero::Instance;
    if (hero == nullptr || !IsOpen(_winScreen) || !IsOpen(_notHealButs)) return;
    // A hero who fell in the win sequence rises at full health with the next wave.
    if (hero->IsDown() || FullHealth(hero->_curHealth, hero->_maxHealth)) return;
    // Gems are spent only after the other checks pass, so a refused heal costs nothing.
    if (_instGemsAdd == nullptr || !_instGemsAdd->SpendGems(kGemPrice)) return;
    hero->_curHealth = hero->_maxHealth;
    Hero::healthChange.Invoke();
    // Hiding the offer is what limits healing to once per win screen: the check at the top needs
    // it visible, and ShowWin brings it back.
    Show(_notHealButs, false);
    Show(_healButs, true);
    if (_healthSlider != nullptr) _healthSlider->SetValue(hero->_curHealth);
}

WeaponTypeParent* UIManager::WeaponToUnlock() const {
    const WeaponsManager* weapons = WeaponsManager::Instance;
    if (!_matchManager->weaponUnlock || weapons == nullptr || weapons->weaponsData == nullptr) return nullptr;
    for (WeaponTypeParent* type : weapons->weaponsData->allWeapons) {
        // The first type with the matching id settles the answer, and one already among the
        // available weapons gives null, so no unlock is announced for it.
        if (type == nullptr || type->id != _matchManager->weaponUnlock.id()) continue;
        const auto& available = weapons->weaponsData->availableWeapons;
        return std::find(available.begin(), available.end(), type) == available.end() ? type : nullptr;
    }
    return nullptr;
}

int UIManager::CharterOpened() const {
    // Only the chapter after the one played, and only when there is one.
    const int next = _matchManager->charter + 2;
    return _matchManager->charterCompleted && next <= _charters ? next : 0;
}

void UIManager::OpenFinScreen() {
    if (!IsOpen(_winScreen)) return;
    if (auto* fin = ScreenOf<LevelFinishedScreen>(_finLevelScreen))
        fin->leavesScene = WeaponToUnlock() == nullptr && CharterOpened() == 0;
    Open(_finLevelScreen);
    Close(_winScreen);
    MatchSummary summary;
    ShowResults(_finLevelScreen, summary);
}

void UIManager::FinLevel() {
    // The screens that follow close this one, so a repeated press ends here.
    if (!IsOpen(_finLevelScreen)) return;
    if (WeaponToUnlock() != nullptr)
        UnlockWeapon();
    else if (CharterOpened() > 0)
        ShowCharterUnlock();
    else
        BackToMenu();
}

// Call only when WeaponToUnlock gives a weapon, as FinLevel checks; the pointer is used without
// another test. It is fetched once, before the unlock is recorded.
void UIManager::UnlockWeapon() {
    WeaponTypeParent* weapon = WeaponToUnlock();
    Close(_finLevelScreen);
    Open(_unlockWeaponScreen);
    if (auto* screen = ScreenOf<WeaponUnlockScreen>(_unlockWeaponScreen)) {
        // With a chapter still to show, this screen's button leads to ShowCharterUnlock instead of
        // the menu, as bound in OnFirstActive.
        screen->leavesScene = CharterOpened() == 0;
        if (!weapon->weaponsLevels.empty()) screen->ShowWeapon(weapon->weaponsLevels.front());
    }
    // Kept in the profile, so the weapon stays when the game starts again.
    PrefsManager::UnlockWeapon(weapon->id);
    if (WeaponsManager::Instance) WeaponsManager::Instance->UnlockWeapon(weapon);
}

void UIManager::ShowCharterUnlock() {
    // The panel can follow either the level-finished or the weapon screen, so both are closed.
    Close(_finLevelScreen);
    Close(_unlockWeaponScreen);
    if (auto* panel = ScreenOf<CharterUnlockScreen>(unlockCharter)) panel->ShowCharter(CharterOpened());
    Open(unlockCharter);
}

void UIManager::MakePause() {
    // Once the wave is decided the win or lose sequence runs on to its own screen.
    if (_matchManager->_stage == MatchManager::Stage::Win || _matchManager->WaveWon()) return;
    // A screen that already holds game time blocks the pause menu, and that includes the pause
    // menu itself if it holds time.
    if (_screenStack != nullptr && _screenStack->holdsTime()) return;
    Open(_pauseScreen);
}

void UIManager::UnmakePause() {
    Close(_pauseScreen);
}

void UIManager::OnPauseRequested() {
    const Screen* pause = _pauseScreen != nullptr ? _pauseScreen->GetComponent<Screen>() : nullptr;
    // Only a pause menu on top is closed. With another screen above it the request goes to
    // MakePause, whose own checks decide.
    if (pause != nullptr && _screenStack != nullptr && _screenStack->top() == pause)
        UnmakePause();
    else
        MakePause();
}

void UIManager::BackToMenu() {
    _matchManager->GoHome();
}

// StartGame does not wait for the panel to be dismissed; its next wait simply stands still while
// game time is frozen.
void UIManager::ShowTutor(GameObject* panel) {
    Open(panel);
}

void UIManager::DisactTutor(GameObject* panel) {
    Close(panel);
}

}  // namespace wg
