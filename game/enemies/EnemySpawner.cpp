/*
 * Keeps a wave's crowd going. On each tick UpdateLogic may take one enemy from the pool, then
 * moves the listed enemies towards the hero and recounts the active ones. The pool is built in
 * OnFirstActive, and before that SpawnEnemy does nothing. _enemies lists what is in play and
 * _chasers mirrors it index by index, so code that removes from one must keep the other in step,
 * as Unlist and NewWave do. A zero progress marks warm-up and reset, when despawns count for
 * nothing.
 */
#include "game/enemies/EnemySpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Ticker.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SpawnPoint.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"

namespace wg {

EnemySpawner* EnemySpawner::Instance = nullptr;
Event<> EnemySpawner::kill;

namespace {
// Enemies closer than this to the hero neither turn nor step.
constexpr float kChaseStopDistance = 2.0f;
}  // namespace

void EnemySpawner::OnCreated() {
    Instance = this;
}

void EnemySpawner::OnDestroyed() {
    // Cleared only by its current holder, so a spawner destroyed late does not wipe out one
    // created after it.
    if (Instance == this) Instance = nullptr;
}

void EnemySpawner::OnEnabled() {
    Ticker::OnTick += TickDelegate::Bind<EnemySpawner, &EnemySpawner::UpdateLogic>(this);
}

void EnemySpawner::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<EnemySpawner, &EnemySpawner::UpdateLogic>(this);
}

GameObject* EnemySpawner::MakeEnemy() {
    GameObject* parent = _poolParent ? &_poolParent->gameObject() : nullptr;
    return runtime().Instantiate(_enemyParent, parent);
}

void EnemySpawner::OnFirstActive() {
    ObjectPool<GameObject*>::Callbacks callbacks;
    callbacks.make = [this] { return MakeEnemy(); };
    callbacks.onGet = [this](GameObject*& enemy) {
        if (auto* controller = enemy->GetComponent<EnemyController>()) {
            // With no types listed the index is 0 and fails the range check, so the enemy keeps
            // the data it had.
            int index = SpawnRandomizer();
            if (index >= 0 && index < static_cast<int>(enemyTypes.size()))
                controller->enemyData = enemyTypes[index];
        }
        // Activated last, so whatever runs on activation already sees the type chosen above.
        enemy->SetActive(true);
    };
    callbacks.onRelease = [](GameObject*& enemy) { enemy->SetActive(false); };
    callbacks.onDiscard = [this](GameObject*& enemy) { runtime().Destroy(enemy); };
    _enemyPool = std::make_unique<ObjectPool<GameObject*>>(std::move(callbacks), kPoolMax, kPoolMax);

    // Zero here keeps the warm-up's despawns below from paying coins or counting as kills.
    progress = 0.0f;
    gameObject().SetActive(false);

    if (matchManager) {
        const WaveData& wave = matchManager->_waveData;
        enemiesHealthMultiplier = wave.enemiesHealthMultiplier;
        enemiesDamageMultiplier = wave.enemiesDamageMultiplier;
        enemiesSpeedMultiplier = wave.enemiesSpeedMultiplier;
    }

    // All the warm-up enemies are taken before any goes back; returning each at once could let the
    // pool hand out the same object every time.
    for (int i = 0; i < kWarmUp; ++i) SpawnEnemy();
    if (_poolParent) {
        std::vector<GameObject*> firsts;
        int count = std::min(kWarmUp, _poolParent->childCount());
        for (int i = 0; i < count; ++i) firsts.push_back(&_poolParent->GetChild(i).gameObject());
        for (GameObject* enemy : firsts) DespawnEnemy(enemy);
    }
}

void EnemySpawner::UpdateLogic() {
    pause += Time::deltaTime();
    // The wait shrinks as the wave progresses and with later waves: progress 0 in wave 0 gives 1,
    // progress 0.5 in wave 1 gives 0.5 / 2 = 0.25.
    float interval = (1.0f - progress) / static_cast<float>(wavenum + 1);
    if (curEnemy < maxEnemy && !_points.empty() && pause > interval && _allowSpawn) {
        pause = 0.0f;
        SpawnEnemy();
    }
    ChaseStep();
    CheckQuant();
}

GameObject* EnemySpawner::Hero() {
    // Looked up again whenever the reference is empty, so a hero who appears later is still found.
    if (!_hero) _hero = runtime().FindWithTag("Player");
    return _hero.get();
}

void EnemySpawner::ChaseStep() {
    GameObject* hero = Hero();
    if (!hero) return;
    const glm::vec3 target = hero->transform().position();
    const float dt = Time::deltaTime();
    // Enemies hang under the pool's object, which stays at the origin: their
    // own values are their world ones, and the step needs no parent walks.
    const Transform* pool = _poolParent;
    const bool poolIsWorld = pool && pool->localToWorldMatrix() == glm::mat4(1.0f);
    // Entries added here have a null object, so the comparison below sees them as changed and
    // fills them in.
    _chasers.resize(_enemies.size());
    // Each enemy's transform is fetched some places ahead: the crowd is too
    // large to wait on one at a time.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < _enemies.size(); ++i) {
        // These pointers may date from an earlier tick. They serve only as a hint here; the entry
        // is checked against _enemies before it is used.
        if (i + kAhead < _chasers.size() && _chasers[i + kAhead].transform) {
            __builtin_prefetch(_chasers[i + kAhead].transform);
            __builtin_prefetch(_chasers[i + kAhead].controller);
        }
        Chaser& chaser = _chasers[i];
        if (chaser.object != _enemies[i]) {
            chaser = Chaser{};
            chaser.object = _enemies[i];
            chaser.transform = &_enemies[i]->transform();
            chaser.controller = _enemies[i]->GetComponent<EnemyController>();
        }
        Chase(chaser, target, dt, poolIsWorld && chaser.transform->parent() == pool);
    }
}

void EnemySpawner::Chase(Chaser& chaser, const glm::vec3& target, float dt, bool worldIsLocal) {
    Transform& t = *chaser.transform;
    const float speed = chaser.controller ? chaser.controller->_moveSpeed : 0.0f;
    const glm::vec3 pos = worldIsLocal ? t.localPosition() : t.position();
    // The distance includes height, although the direct step below moves only across the ground.
    if (glm::distance(pos, target) <= kChaseStopDistance) return;
    const float dx = target.x - pos.x;
    const float dz = target.z - pos.z;
    const float across = dx * dx + dz * dz;
    // The length check avoids dividing by zero when the hero is straight above or below. A fresh
    // entry's heading is all zeros, which no real rotation equals, so its first step takes the
    // slower path below.
    if (worldIsLocal && across > 1e-12f && t.localRotation() == chaser.heading) {
        // Only ever turned about the vertical: the heading is the bearing to the hero.
        const float length = std::sqrt(across);
        t.SetLocalRotation(stable::AngleAxis(stable::Atan2(dx, dz), axis::up));
        // Read back from the transform, because the next tick compares it exactly with what the
        // transform holds.
        chaser.heading = t.localRotation();
        // With dx 3 and dz 4 the length is 5 and the direction (0.6, 0, 0.8); at speed 2 and dt
        // 0.02 the enemy moves 0.024 in x and 0.032 in z.
        t.SetLocalPosition(pos + glm::vec3(dx / length, 0.0f, dz / length) * (speed * dt));
        return;
    }
    // Only the heading follows the hero; pitch and roll stay as they were.
    const glm::vec3 euler = t.eulerAngles();
    t.LookAt(target);
    t.SetEulerAngles({euler.x, t.eulerAngles().y, euler.z});
    // A tilted enemy gets the all-zero heading, which keeps it on this path so that its pitch and
    // roll are preserved.
    chaser.heading =
        euler.x == 0.0f && euler.z == 0.0f ? t.localRotation() : glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    t.SetPosition(pos + t.forward() * (speed * dt));
}

// Counts active children of the pool's object rather than entries of _enemies, so a boss placed
// there counts too. The result replaces curEnemy, including the one SpawnBoss adds.
void EnemySpawner::CheckQuant() {
    int active = 0;
    if (_poolParent) {
        const int n = _poolParent->childCount();
        for (int i = 0; i < n; ++i)
            if (_poolParent->GetChild(i).gameObject().activeInHierarchy()) ++active;
    }
    curEnemy = static_cast<float>(active);
}

SpawnPoint* EnemySpawner::RandomPoint() {
    if (_points.empty()) return nullptr;
    return _points[static_cast<size_t>(Random::Range(0, static_cast<int>(_points.size())))];
}

void EnemySpawner::SpawnEnemy() {
    if (!_enemyPool) return;
    // Get has already chosen the type and activated the enemy; without a spawn point it stays
    // where it was.
    GameObject* enemy = _enemyPool->Get();
    if (SpawnPoint* point = RandomPoint()) enemy->transform().SetPosition(point->transform().position());
    _enemies.push_back(enemy);
}

int EnemySpawner::SpawnRandomizer() {
    const int n = static_cast<int>(enemyTypes.size());
    if (n <= 1) return 0;
    // Progress picks the main type and the roll may step down to an earlier one. With 5 types and
    // progress 0.5 the base is 2: rolls 0 to 49 give 2, 50 to 69 give 1, 70 to 84 give 0, and the
    // rest fall through to 2 again.
    int base = static_cast<int>(std::nearbyint(progress * static_cast<float>(n - 1)));
    if (base > n - 1) base = n - 1;
    if (base < 0) base = 0;
    const int d = Random::Range(0, 100);
    if (d < 50) return base;
    if (d <= 69 && base >= 1) return base - 1;
    if (d <= 84 && base >= 2) return base - 2;
    if (d <= 94 && base >= 3) return base - 3;
    return base > 3 ? base - 4 : base;
}

void EnemySpawner::DespawnEnemy(GameObject* enemy) {
    if (!enemy) return;
    // Already back in the pool (a stale hit, a second death): counting or
    // storing it again would hand one object out as two enemies.
    if (!enemy->activeSelf()) {
        Unlist(enemy);
        return;
    }
    if (progress != 0.0f) {
        if (PlayerMoveController::Instance) PlayerMoveController::Instance->coins += goldPerEnemy;
        killedEnemy += 1.0f;
        // Raised after the coins and the count are updated, but while the enemy is still active
        // and listed.
        kill.Invoke();
    }
    if (_enemyPool)
        _enemyPool->Release(enemy);
    else
        enemy->SetActive(false);
    Unlist(enemy);
    if (auto* controller = enemy->GetComponent<EnemyController>()) std::erase(canBeShootList, controller);
}

void EnemySpawner::Unlist(GameObject* enemy) {
    // The chase's entry goes with it, so the entries after it need no looking up again.
    for (size_t i = _enemies.size(); i-- > 0;) {
        // Going from the back, an erase shifts only entries already checked.
        if (_enemies[i] != enemy) continue;
        _enemies.erase(_enemies.begin() + static_cast<std::ptrdiff_t>(i));
        // An enemy spawned since the last chase step may have no entry here yet, hence both
        // checks.
        if (i < _chasers.size() && _chasers[i].object == enemy)
            _chasers.erase(_chasers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EnemySpawner::NewWave(int maxEnemies) {
    gameObject().SetActive(true);
    // Must come before the despawns, so that enemies swept away between waves bring no coins or
    // kills.
    progress = 0.0f;
    if (_poolParent) {
        std::vector<GameObject*> all;
        for (int i = 0; i < _poolParent->childCount(); ++i)
            all.push_back(&_poolParent->GetChild(i).gameObject());
        for (GameObject* enemy : all) DespawnEnemy(enemy);
    }
    if (_enemyPool) _enemyPool->Clear();
    _enemies.clear();
    _chasers.clear();
    canBeShootList.clear();
    maxEnemy = static_cast<float>(maxEnemies);
}

void EnemySpawner::AllowSpawn() {
    _allowSpawn = true;
    // Never cancelled: every call adds one more pair beside the earlier ones.
    RepeatEvery(5.0f, 5.0f, [this] { SpawnBonus(); });
    RepeatEvery(0.2f, 0.2f, [this] { CheckQuant(); });
}

// Stops only the timed spawning in UpdateLogic; the chase, the count, the bonuses and SpawnBoss do
// not look at this flag.
void EnemySpawner::StopSpawn() {
    _allowSpawn = false;
}

void EnemySpawner::SpawnBonus() {
    GameObject* hero = Hero();
    for (GameObject* bonus : {_gem, _potion, _coin}) {
        // A bonus still lying on the field is left where it is; only inactive ones are placed
        // anew.
        if (!bonus || bonus->activeSelf()) continue;
        SpawnPoint* point = RandomPoint();
        if (!point) return;
        bonus->SetActive(true);
        glm::vec3 at = point->transform().position();
        // Takes the hero's height instead of the spawn point's, so the bonus lies level with him.
        if (hero) at.y = hero->transform().position().y;
        bonus->transform().SetPosition(at);
    }
}

void EnemySpawner::SpawnBoss() {
    if (_bosses.empty()) return;
    size_t index = wavenum == 6 ? 2 : wavenum == 4 ? 1 : 0;
    // With fewer bosses than the wave asks for, the last one stands in: two templates in wave 6
    // turn index 2 into 1.
    index = std::min(index, _bosses.size() - 1);
    curEnemy += 1.0f;
    GameObject* parent = _poolParent ? &_poolParent->gameObject() : nullptr;
    GameObject* boss = runtime().Instantiate(_bosses[index], parent);
    if (SpawnPoint* point = RandomPoint()) boss->transform().SetPosition(point->transform().position());
    // Listed like any other enemy, so the chase step moves the boss as well, though it was not
    // taken from the pool.
    _enemies.push_back(boss);
}

void EnemySpawner::ReturnToField(GameObject& enemy) {
    SpawnPoint* point = RandomPoint();
    if (!point) return;
    enemy.transform().SetPosition(point->transform().position());
    // Without this the enemy would keep the velocity it left the field with.
    if (auto* body = enemy.GetComponent<Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
}

}  // namespace wg
