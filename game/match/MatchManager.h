#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/CharterData.h"
#include "game/core/LevelData.h"
#include "game/core/RecordRef.h"
#include "game/core/WaveData.h"

namespace wg {

class UIManager;

// Runs one match in a battle scene: picks the chapter and level, walks the
// level's waves, drives each wave through its stages, turns the hero's death
// into the lose sequence, supports the revive, and writes results to the
// profile. It is the one place where the stage of the match is decided.
class MatchManager : public Component {
public:
    enum class Stage : std::int32_t { Start = 0, Main = 1, BossFight = 2, KillThem = 3, Win = 4 };
    enum class End : std::int32_t { Win = 0, Lose = 1 };

    // Scene names that select the chapter (and so the profile keys).
    static constexpr const char* kForestScene = "BattleSceneForest 1";
    static constexpr const char* kIceScene = "BattleSceneIce 1";
    // Account experience for finishing a level.
    static constexpr int kLevelExperience = 60;

    UIManager* _uiManager = nullptr;
    float _maxTime = 60.0f;
    float _elapsedTime = 0.0f;
    float _spentTimeTotal = 0.0f;
    bool _bossLevel = false;
    std::shared_ptr<const CharterData> _charterData;
    LevelData _levelData;
    WaveData _waveData;
    std::int32_t _maxEnemies = 0;
    std::int32_t _curWave = 0;
    bool finalWave = false;
    bool needTutor = false;
    RecordRef weaponUnlock;
    std::vector<Ref<GameObject>> heroSpawnPoints;
    std::int32_t charter = 0;
    Stage _stage = Stage::Start;
    Stage _prevStage = Stage::Start;
    End _end = End::Win;
    std::int32_t level = 0;
    // The last win finished the chapter's last level for the first time.
    bool charterCompleted = false;
    int revives = 0;  // how often the hero was brought back in this match

    void OnCreated() override;
    void OnFirstActive() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateLogic();

    void MainStagePart();
    void NewWave();
    void Revive();
    void CheckLose();
    Routine CheckLoseCor();
    void Win();
    void KillThemPartStart();
    void KillThemPart();
    void BossPart();
    void GoHome();
    // Pays the profile what the match earned since the last credit: at a won wave, at a
    // loss, and once more when the win screen freezes the field (kills and pickups of
    // the win sequence come after the wave's own credit).
    void CreditBalances();

    // Seconds as "mm:ss", rounded to the millisecond, fractions of a second dropped.
    static std::string ConvertTime(float seconds);
    // Sets the spawner's coins per kill: the level's reward spread over the
    // kills the spawner's pace allows in the level's total time.
    void CalculateReward();
    // The rule itself, in 32-bit floats; 1 when it gives nothing usable.
    static float RewardPerKill(std::int32_t maxReward, std::int64_t totalDuration, float pause);

    int WaveCount() const { return _levelData.WaveCount(); }
    // The current wave has been won (its win sequence or win screen is on).
    bool WaveWon() const { return _waveWon; }

private:
    void PlaceHero(bool fullPosition);
    // The hero up again at full health, with his weapons and any level-up
    // choice that waited while he was down.
    void RaiseHero();
    void ShowTime();

    // Set by the wave's win until the next wave opens: a death in the win
    // sequence (enemies left after a boss fall) does not undo the win.
    bool _waveWon = false;
    // The hero's match counters as last credited to the profile.
    int _coinsCredited = 0;
    int _gemsCredited = 0;
};

}  // namespace wg
