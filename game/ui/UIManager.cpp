#include "game/ui/UIManager.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/core/RecordFormat.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"

namespace wg {

namespace {

using Hero = PlayerMoveController;

void Show(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

int UIManager::WaveMarkerChild(int waves) {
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
    return std::to_string(static_cast<long long>(std::round(static_cast<double>(value))));
}

void UIManager::OnFirstActive() {
    _matchManager = GetComponent<MatchManager>();

    Hero::balance.AddListener(*this, [this] { UpdateCoinsGems(); });
    EnemySpawner::kill.AddListener(*this, [this] { UpdateKills(); });

    const std::string zero = "0";
    for (TextLabel* label : _coins) label->text = zero;
    for (TextLabel* label : _gems) label->text = zero;

    const int fitting = WaveMarkerChild(_matchManager->WaveCount());
    for (GameObject* group : _waveTogglesParent)
        for (int i = 0; i < group->childCount(); ++i) group->GetChild(i)->SetActive(i == fitting);

    auto bind = [this](Button* button, auto action) {
        if (button != nullptr) button->onClick.AddListener(*this, action);
    };
    bind(_nextWaveButton, [this] { _matchManager->NewWave(); });
    // Finishing a level leads straight back to the menu until the level-end screens are in.
    bind(_finLevelButton, [this] { BackToMenu(); });
    bind(_backToMenuBut, [this] { BackToMenu(); });
    bind(_pauseBut, [this] { MakePause(); });
    runtime().system<InputSystem>().onPauseRequested.AddListener(*this, [this] { OnPauseRequested(); });
    bind(_backToMenuButPauseMenu, [this] { BackToMenu(); });
    bind(_disactTutorKill, [this] { DisactTutor(_tutorKillScreen); });
    bind(_disactTutorLevel, [this] { DisactTutor(_tutorLevelUpScreen); });
}

Routine UIManager::StartGame() {
    Time::SetTimeScale(1.0f);
    co_await WaitForSeconds{0.5f};
    _startText->text = "WAVE ";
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
        slider->SetMaxValue(static_cast<float>(maxWaves * 100));
        slider->SetValue(static_cast<float>(waves * 100) + progress * 100.0f);
    }
}

void UIManager::ShowEnemies() {
    _enemiesRemain->text = PlainNumber(EnemySpawner::Instance->curEnemy);
}

GameObject* UIManager::TimerPanel() const {
    return _timeText->gameObject().parent();
}

GameObject* UIManager::EnemiesPanel() const {
    GameObject* parent = _enemiesRemain->gameObject().parent();
    return parent != nullptr ? parent->parent() : nullptr;
}

void UIManager::NewWave() {
    Show(_gameBlock, true);
    Show(_winScreen, false);
    Show(_loseScreen, false);
    Show(_chestBlock, false);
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
    if (hero == nullptr) return;
    for (TextLabel* label : _coins) label->text = WholeNumber(hero->coins);
    for (TextLabel* label : _gems) label->text = std::to_string(hero->gems);
}

void UIManager::ShowWin() {
    StartRoutine(WinCor());
}

Routine UIManager::WinCor() {
    co_await ShowText(_winText, 1.0f);
    if (Hero::Instance) Hero::Instance->MagnitAllXP();
    co_await WaitForSeconds{1.0f};
    // The pulled gems may have opened the level-up choice; the win screen comes after it.
    while (_updateScreen != nullptr && _updateScreen->activeInHierarchy()) co_await NextFrame{};
    Show(_chestBlock, false);
    if (_matchManager->_end == MatchManager::End::Lose)
        Show(_loseScreen, true);
    else
        WinEnd();
}

void UIManager::WinEnd() {
    Time::SetTimeScale(0.0f);
    const bool finished = _matchManager->needTutor || _matchManager->finalWave;
    Show(_finWaveObj, finished);
    Show(_nextWaveObj, !finished);
    Show(_winScreen, true);
    if (_finTime != nullptr) _finTime->text = MatchManager::ConvertTime(_matchManager->_spentTimeTotal);
}

void UIManager::ShowLose() {
    Time::SetTimeScale(0.1f);  // the field goes on in slow motion behind the screen
    Show(_loseScreen, true);
}

void UIManager::MakePause() {
    // Not over the win or lose sequence and screens: resuming would let time
    // run behind a screen that keeps it frozen or slowed.
    if (_matchManager->_stage == MatchManager::Stage::Win || _matchManager->WaveWon()) return;
    Time::SetTimeScale(0.0f);
    Show(_pauseScreen, true);
}

void UIManager::UnmakePause() {
    Time::SetTimeScale(1.0f);
    Show(_pauseScreen, false);
}

void UIManager::OnPauseRequested() {
    if (_pauseScreen != nullptr && _pauseScreen->activeSelf())
        UnmakePause();
    else if (Time::timeScale() == 1.0f)  // not under the level-up choice, a tutorial or the lose screen
        MakePause();
}

void UIManager::BackToMenu() {
    Time::SetTimeScale(1.0f);
    _matchManager->GoHome();
}

void UIManager::ShowTutor(GameObject* panel) {
    Show(panel, true);
    Time::SetTimeScale(0.0f);
}

void UIManager::DisactTutor(GameObject* panel) {
    Show(panel, false);
    Time::SetTimeScale(panel != nullptr && panel == _tutorLevelUpScreen ? 0.0f : 1.0f);
}

}  // namespace wg
