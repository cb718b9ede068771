// The enemy's calls into the engine's physics and into the other game areas.
#include "game/enemies/EnemyController.h"

#include "engine/core/GameObject.h"
#include "game/core/EnemySO.h"
#include "game/core/MatchManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/XPSpawner.h"

namespace wg {

void EnemyController::FindBody() {}
void EnemyController::PushOwnFrame(float, float) {}
void EnemyController::SleepBody() {}
void EnemyController::WakeBody() {}
void EnemyController::ResetBody() {}
Collider* EnemyController::FindCollider() const { return nullptr; }
void EnemyController::SetColliderEnabled(bool) {}
void EnemyController::SetColliderTrigger(bool) {}
bool EnemyController::OtherHasTag(Collider&, const char*) { return false; }
void EnemyController::ApplyMainMaterial() {
    if (!_meshObj || !enemyData || !enemyData->mainMat()) return;
    if (auto* model = _meshObj->GetComponent<EnemyModel>()) model->SetTint(enemyData->mainMat()->color);
}

void EnemyController::ApplyDeathMaterial() {
    if (!_deathPS || _deathPS->childCount() < 3 || !enemyData || !enemyData->deathMat()) return;
    if (auto* shards = _deathPS->GetChild(2)->GetComponent<EnemyModel>()) shards->SetTint(enemyData->deathMat()->color);
}

void EnemyController::FindHero() { _player = PlayerMoveController::Instance; }

float EnemyController::HeroCritChance() const { return _player ? _player->_critChance : 0.0f; }

void EnemyController::HeroVamp(float damage) {
    if (_player) _player->Vamp(damage);
}

void EnemyController::HeroContactHit() {
    if (!_player) return;
    _player->GetHit(_player->transform().position(), transform().position(), kContactForce, _damage, _rb);
}

void EnemyController::ReleaseGem() {
    if (XPSpawner::Instance) XPSpawner::Instance->SpawnXP(transform());
}
void EnemyController::PlayHitSound() { EnemySounds::PlayGetHit(); }

namespace {
// The match's stage as the spawner's match sees it; without a match, an
// ordinary timed stage.
MatchManager::Stage CurrentStage() {
    EnemySpawner* spawner = EnemySpawner::Instance;
    return spawner && spawner->matchManager ? spawner->matchManager->_stage : MatchManager::Stage::Main;
}
}  // namespace

bool EnemyController::StageIsBossFight() const { return CurrentStage() == MatchManager::Stage::BossFight; }
bool EnemyController::StageIsKillThem() const { return CurrentStage() == MatchManager::Stage::KillThem; }

}  // namespace wg
