#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"

namespace wg {

class EnemyController;
class EnemySO;
class MatchManager;
class SpawnPoint;
class Transform;

// Brings enemies into the wave, steps them towards the hero each tick,
// counts them and the kills, pays per kill and keeps the bonuses placed.
// The match drives it through the public fields and operations.
class EnemySpawner : public Component {
public:
    static EnemySpawner* Instance;
    // Raised at every counted kill.
    static Event<> kill;

    // Pool limits and warm-up size.
    static constexpr int kPoolMax = 50;
    static constexpr int kWarmUp = 30;

    MatchManager* matchManager = nullptr;
    float maxEnemy = 10.0f;
    float curEnemy = 0.0f;
    float killedEnemy = 0.0f;
    Transform* _poolParent = nullptr;
    // The one template every ordinary enemy type is made from.
    Template _enemyParent;
    float pause = 0.0f;
    std::vector<GameObject*> _enemies;
    std::vector<SpawnPoint*> _points;
    std::unique_ptr<ObjectPool<GameObject*>> _enemyPool;
    // Boss templates by wave: first, second (wave index 4), third (wave index 6).
    std::vector<Template> _bosses;
    std::vector<std::shared_ptr<const EnemySO>> enemyTypes;
    float progress = 0.0f;
    std::vector<EnemyController*> canBeShootList;
    bool _allowSpawn = true;
    GameObject* _coin = nullptr;
    GameObject* _gem = nullptr;
    GameObject* _potion = nullptr;
    float enemiesHealthMultiplier = 1.0f;
    float enemiesDamageMultiplier = 1.0f;
    float enemiesSpeedMultiplier = 1.0f;
    float goldPerEnemy = 0.0f;
    int wavenum = 0;

    void OnCreated() override;
    void OnFirstActive() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    virtual void UpdateLogic();

    void NewWave(int maxEnemies);
    void AllowSpawn();
    void StopSpawn();
    void SpawnBoss();
    // Puts an enemy that left the field back at a spawn point, at rest.
    void ReturnToField(GameObject& enemy);
    void DespawnEnemy(GameObject* enemy);
    void SpawnBonus();

private:
    friend struct EnemySpawnerAccess;  // tests reach the private steps through it

    void SpawnEnemy();
    void CheckQuant();
    int SpawnRandomizer();
    void ChaseStep();
    SpawnPoint* RandomPoint();
    GameObject* Hero();
    GameObject* MakeEnemy();
    // Takes an enemy out of _enemies (every entry of it) and its chase entry with it.
    void Unlist(GameObject* enemy);

    Ref<GameObject> _hero;

    // What the chase step reads of each entry of _enemies, kept beside it and
    // looked up again only where the list changed.
    struct Chaser {
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        EnemyController* controller = nullptr;
        // The rotation the chase last gave it, while that was a heading alone;
        // as long as nothing else turns it, the next heading needs no angles.
        glm::quat heading{0.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<Chaser> _chasers;
    // One entry's step: the heading towards the hero, then a step along it.
    static void Chase(Chaser& chaser, const glm::vec3& target, float dt, bool worldIsLocal);
};

}  // namespace wg
