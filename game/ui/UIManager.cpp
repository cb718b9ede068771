#include "game/ui/UIManager.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "game/core/RecordFormat.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/ui/Screen.h"
#include "game/ui/ScreenStack.h"

namespace wg {

namespace {

using Hero = PlayerMoveController;

void Show(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A screen opens on its stack and closes from wherever it lies in it.
void Open(GameObject* screen) {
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
}

Routine UIManager::StartGame() {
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
    Close(_winScreen);
    Close(_loseScreen);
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
        Open(_loseScreen);
    else
        WinEnd();
}

void UIManager::WinEnd() {
    const bool finished = _matchManager->needTutor || _matchManager->finalWave;
    Show(_finWaveObj, finished);
    Show(_nextWaveObj, !finished);
    if (_finTime != nullptr) _finTime->text = MatchManager::ConvertTime(_matchManager->_spentTimeTotal);
    _matchManager->CreditBalances();
    Open(_winScreen);
}

void UIManager::ShowLose() {
    Open(_loseScreen);
}

void UIManager::MakePause() {
    // Once the wave is decided the win or lose sequence runs on to its own screen.
    if (_matchManager->_stage == MatchManager::Stage::Win || _matchManager->WaveWon()) return;
    if (_screenStack != nullptr && _screenStack->holdsTime()) return;
    Open(_pauseScreen);
}

void UIManager::UnmakePause() {
    Close(_pauseScreen);
}

void UIManager::OnPauseRequested() {
    const Screen* pause = _pauseScreen != nullptr ? _pauseScreen->GetComponent<Screen>() : nullptr;
    if (pause != nullptr && _screenStack != nullptr && _screenStack->top() == pause)
        UnmakePause();
    else
        MakePause();
}

void UIManager::BackToMenu() {
    _matchManager->GoHome();
}

void UIManager::ShowTutor(GameObject* panel) {
    Open(panel);
}

void UIManager::DisactTutor(GameObject* panel) {
    Close(panel);
}

}  // namespace wg
