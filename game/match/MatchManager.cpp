#include "game/match/MatchManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/Ticker.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/UIManager.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

using Hero = PlayerMoveController;
using Profile = PrefsManager;
using Audio = AudioManager;

}  // namespace

void MatchManager::OnCreated() {
    const std::string& scene = runtime().activeSceneName();
    if (scene == kForestScene) {
        level = Profile::GetChosenLevelCharter1();
        charter = 0;
    } else if (scene == kIceScene) {
        level = Profile::GetChosenLevelCharter2();
        charter = 1;
    }

    const int levels = static_cast<int>(_charterData->levelData.size());
    if (level >= levels) level = levels - 1;
    // A negative chosen level can only come from a damaged profile; play the
    // first level rather than read before the list.
    if (level < 0) {
        Log::Warning("Chosen level " + std::to_string(level) + " is below 0; playing level 0");
        level = 0;
    }

    _levelData = _charterData->levelData[static_cast<std::size_t>(level)];
    _waveData = (*_levelData.waveData)[static_cast<std::size_t>(_curWave)];
    _maxTime = static_cast<float>(_waveData.duration);
    _bossLevel = _waveData.bossWave;
    _maxEnemies = _waveData.maxEnemies;
    weaponUnlock = _levelData.weapUnlocked;
    needTutor = Profile::GetFirstPlay() == 2;
}

void MatchManager::OnFirstActive() {
    _stage = Stage::Start;

    _uiManager = GetComponent<UIManager>();
    _uiManager->StartRoutine(_uiManager->StartGame());

    Hero::healthChange.AddListener(*this, [this] { CheckLose(); });
    PlaceHero(false);
    BossController::defeatBoss.AddListener(*this, [this] { Win(); });

    EnemySpawner* spawner = EnemySpawner::Instance;
    spawner->maxEnemy = static_cast<float>(_maxEnemies);
    spawner->enemiesHealthMultiplier = _waveData.enemiesHealthMultiplier;
    spawner->enemiesDamageMultiplier = _waveData.enemiesDamageMultiplier;
    spawner->enemiesSpeedMultiplier = _waveData.enemiesSpeedMultiplier;
    // The first wave's types serve the whole match.
    spawner->enemyTypes.clear();
    spawner->enemyTypes.insert(spawner->enemyTypes.end(), _waveData.enemyData->begin(),
                               _waveData.enemyData->end());

    CalculateReward();
    finalWave = _curWave + 1 >= WaveCount();
}

void MatchManager::OnEnabled() {
    Ticker::OnTick += TickDelegate::Bind<MatchManager, &MatchManager::UpdateLogic>(this);
}

void MatchManager::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<MatchManager, &MatchManager::UpdateLogic>(this);
}

void MatchManager::PlaceHero(bool fullPosition) {
    Hero* hero = Hero::Instance;
    if (hero == nullptr || heroSpawnPoints.empty()) return;
    int pick = runtime().random().Range(0, static_cast<int>(heroSpawnPoints.size()));
    GameObject* point = heroSpawnPoints[static_cast<std::size_t>(pick)].get();
    if (point == nullptr) return;
    glm::vec3 at = point->transform().position();
    hero->transform().SetPosition(fullPosition ? at : glm::vec3(at.x, 6.0f, at.z));
}

float MatchManager::RewardPerKill(std::int32_t maxReward, std::int64_t totalDuration, float pause) {
    float expectedKills = static_cast<float>(totalDuration) / pause;
    float perKill = static_cast<float>(maxReward) / expectedKills;
    return perKill > 0.0f ? perKill : 1.0f;  // also catches NaN
}

void MatchManager::CalculateReward() {
    // In 64 bits: the waves of a level may add up past 32.
    std::int64_t total = 0;
    for (const WaveData& wave : *_levelData.waveData) total += wave.duration;
    EnemySpawner* spawner = EnemySpawner::Instance;
    spawner->goldPerEnemy = RewardPerKill(_levelData.maxReward, total, spawner->pause);
}

std::string MatchManager::ConvertTime(float seconds) {
    long long millis = std::llround(static_cast<double>(seconds) * 1000.0);
    long long whole = std::llabs(millis) / 1000;
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    return text;
}

void MatchManager::ShowTime() {
    _uiManager->ShowTime(ConvertTime(_elapsedTime));
}

void MatchManager::MainStagePart() {
    _elapsedTime = _maxTime;
    ShowTime();
    EnemySpawner::Instance->gameObject().SetActive(true);
    EnemySpawner::Instance->AllowSpawn();
    _stage = Stage::Main;
}

void MatchManager::UpdateLogic() {
    finalWave = _curWave + 1 >= WaveCount();

    if (_stage == Stage::KillThem) {
        KillThemPart();
    } else if (_stage == Stage::Main) {
        float t = _elapsedTime - Time::deltaTime();
        _elapsedTime = t;
        if (t <= 0.0f) {
            if (_bossLevel) {
                BossPart();
            } else {
                _stage = Stage::KillThem;
                KillThemPartStart();
            }
        } else {
            EnemySpawner* spawner = EnemySpawner::Instance;
            spawner->progress = 1.0f - t / _maxTime;
            _uiManager->UpdateSliders(WaveCount(), _curWave, spawner->progress);
            ShowTime();
        }
    }

    _spentTimeTotal += Time::deltaTime();

    // A timed stage that ended in this very tick with nobody alive is won now.
    if (_stage == Stage::KillThem && EnemySpawner::Instance->curEnemy == 0.0f) {
        _stage = Stage::Win;
        Win();
    }
}

void MatchManager::KillThemPartStart() {
    EnemySpawner::Instance->StopSpawn();
    _uiManager->KillThemPart();
}

void MatchManager::BossPart() {
    _stage = Stage::BossFight;
    EnemySpawner::Instance->StopSpawn();
    EnemySpawner::Instance->SpawnBoss();
    _uiManager->ShowBoss();
    if (Audio::Instance) Audio::Instance->BossFight();
}

void MatchManager::KillThemPart() {
    _uiManager->ShowEnemies();
    if (EnemySpawner::Instance->curEnemy <= 0.0f) {
        _stage = Stage::Win;
        Win();
    }
}

void MatchManager::CreditBalances() {
    // The hero's counters run for the whole match; each credit pays only what
    // came in since the last one, so no coin is paid twice.
    Hero* hero = Hero::Instance;
    const int coins = static_cast<int>(hero->coins);  // truncated toward zero
    Profile::ChangeCoins(coins - _coinsCredited);
    Profile::ChangeGems(hero->gems - _gemsCredited);
    _coinsCredited = coins;
    _gemsCredited = hero->gems;
}

void MatchManager::Win() {
    _waveWon = true;
    _end = End::Win;
    Hero::Instance->allowRegen = false;

    if (finalWave) {
        const bool first = charter == 0;
        int chosen = first ? Profile::GetChosenLevelCharter1() : Profile::GetChosenLevelCharter2();
        int unlocked = first ? Profile::GetUnlockedLevelCharter1() : Profile::GetUnlockedLevelCharter2();
        int next;
        const int levels = static_cast<int>(_charterData->levelData.size());
        charterCompleted = level + 1 >= levels && unlocked <= level;
        if (chosen == unlocked) {
            first ? Profile::ChangeUnlockedLevel1(1) : Profile::ChangeUnlockedLevel2(1);
            next = first ? Profile::GetUnlockedLevelCharter1() : Profile::GetUnlockedLevelCharter2();
        } else {
            next = chosen + 1;
        }
        first ? Profile::ChangeChosenLevel1(next) : Profile::ChangeChosenLevel2(next);
        Profile::ChangePlayerXP(kLevelExperience);
    }

    CreditBalances();
    EnemySpawner::Instance->StopSpawn();
    StopAllRoutines();  // a pending loss check among them
    _uiManager->ShowWin();
    if (Audio::Instance) Audio::Instance->OnWin();
}

void MatchManager::CheckLose() {
    StartRoutine(CheckLoseCor());
}

Routine MatchManager::CheckLoseCor() {
    if (Hero::Instance->_curHealth > 0.0f) co_return;
    // The wave is won and recorded; the win sequence goes on to the win screen.
    if (_waveWon) co_return;
    // A loss already under way: a second check would record the lost stage
    // as the stage to restore, and a revive would then leave the match stuck.
    if (_end == End::Lose && _stage == Stage::Win) co_return;

    if (Audio::Instance) Audio::Instance->OnLose();
    _prevStage = _stage;
    _end = End::Lose;
    _stage = Stage::Win;
    EnemySpawner::Instance->StopSpawn();

    co_await WaitForSeconds{3.0f};

    _uiManager->ShowLose();
    CreditBalances();
    StopAllRoutines();
}

void MatchManager::NewWave() {
    // The next-wave button only shows when there is a next wave; a call
    // after the last one would read past the level's list.
    if (_curWave + 1 >= WaveCount()) {
        Log::Warning("NewWave after the last wave of the level; ignored");
        return;
    }
    Hero* hero = Hero::Instance;
    EnemySpawner* spawner = EnemySpawner::Instance;
    hero->allowRegen = true;
    // A hero who fell around the win (a last enemy's hit in the win sequence,
    // or the boss falling just after him) is carried into no wave dead: the
    // won wave stands, and he rises at full health as the next one opens.
    if (hero->_curHealth <= 0.0f) RaiseHero();

    _waveWon = false;
    _curWave += 1;
    spawner->wavenum = _curWave;
    _waveData = (*_levelData.waveData)[static_cast<std::size_t>(_curWave)];
    spawner->enemiesHealthMultiplier = _waveData.enemiesHealthMultiplier;
    spawner->enemiesDamageMultiplier = _waveData.enemiesDamageMultiplier;
    spawner->enemiesSpeedMultiplier = _waveData.enemiesSpeedMultiplier;

    _maxTime = static_cast<float>(_waveData.duration);
    _bossLevel = _waveData.bossWave;
    _stage = Stage::Start;
    _maxEnemies = _waveData.maxEnemies;

    _uiManager->NewWave();
    hero->NewWave();
    _uiManager->StartRoutine(_uiManager->StartGame());
    spawner->NewWave(_maxEnemies);
    if (Audio::Instance) Audio::Instance->StartBattle();

    finalWave = _curWave + 1 >= WaveCount();
}

void MatchManager::RaiseHero() {
    Hero* hero = Hero::Instance;
    if (hero->deadFromFall) PlaceHero(true);
    hero->Revive();
    if (WeaponsManager::Instance) WeaponsManager::Instance->gameObject().SetActive(true);
    hero->OpenWaitingLevelUps();
}

void MatchManager::Revive() {
    RaiseHero();
    ++revives;
    _stage = _prevStage;

    if (_stage == Stage::Main) {
        EnemySpawner::Instance->AllowSpawn();
    } else if (_stage == Stage::BossFight || _stage == Stage::KillThem) {
        EnemySpawner::Instance->StopSpawn();
    }
}

void MatchManager::GoHome() {
    // A battle started without the menu (a test, a tool) has no switcher: it loads the
    // menu scene itself.
    if (GameSceneManager* scenes = GameSceneManager::Instance)
        scenes->Menu();
    else
        runtime().LoadScene(GameSceneManager::kMenuScene);
}

}  // namespace wg
