#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/core/EnemySO.h"

namespace wg::seam {

// Stands in for the enemy spawner until it is on main: the fields and
// operations the match drives, with the spawner's names. It spawns nothing;
// the live count is whatever its owner sets.
class EnemySpawner : public Component {
public:
    static inline EnemySpawner* Instance = nullptr;
    static inline Event<> kill;

    float maxEnemy = 10.0f;
    float curEnemy = 0.0f;
    float killedEnemy = 0.0f;
    float pause = 0.0f;
    std::vector<EnemyRef> enemyTypes;
    float progress = 0.0f;
    bool _allowSpawn = true;
    float enemiesHealthMultiplier = 1.0f;
    float enemiesDamageMultiplier = 1.0f;
    float enemiesSpeedMultiplier = 1.0f;
    float goldPerEnemy = 0.0f;
    int wavenum = 0;

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override {
        if (Instance == this) Instance = nullptr;
    }
    // Inactive until the match opens the first timed stage.
    void OnFirstActive() override {
        progress = 0.0f;
        gameObject().SetActive(false);
    }

    void AllowSpawn() { _allowSpawn = true; }
    void StopSpawn() { _allowSpawn = false; }
    // The boss counts as a live enemy at once.
    void SpawnBoss() { curEnemy += 1.0f; }
    void NewWave(int maxEnemies) {
        gameObject().SetActive(true);
        progress = 0.0f;
        curEnemy = 0.0f;
        maxEnemy = static_cast<float>(maxEnemies);
    }
};

}  // namespace wg::seam
