#include "game/enemies/EnemySpawner.h"

#include "game/core/Ticker.h"

namespace wg {

EnemySpawner* EnemySpawner::Instance = nullptr;
Event<> EnemySpawner::kill;

void EnemySpawner::OnCreated() { Instance = this; }
void EnemySpawner::OnFirstActive() {}
void EnemySpawner::OnEnabled() { Ticker::OnTick += TickDelegate::Bind<EnemySpawner, &EnemySpawner::UpdateLogic>(this); }
void EnemySpawner::OnDisabled() { Ticker::OnTick -= TickDelegate::Bind<EnemySpawner, &EnemySpawner::UpdateLogic>(this); }
void EnemySpawner::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}
void EnemySpawner::UpdateLogic() {}
void EnemySpawner::NewWave(int maxEnemies) { maxEnemy = static_cast<float>(maxEnemies); }
void EnemySpawner::AllowSpawn() { _allowSpawn = true; }
void EnemySpawner::StopSpawn() { _allowSpawn = false; }
void EnemySpawner::SpawnBoss() {}
void EnemySpawner::DespawnEnemy(GameObject*) {}
void EnemySpawner::SpawnBonus() {}
void EnemySpawner::SpawnEnemy() {}
void EnemySpawner::CheckQuant() {}
int EnemySpawner::SpawnRandomizer() { return 0; }
void EnemySpawner::ChaseStep() {}
SpawnPoint* EnemySpawner::RandomPoint() { return nullptr; }

}  // namespace wg
