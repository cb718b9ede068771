// The enemy's calls into the engine's physics and rendering and into the
// hero, the gems and the match.
#include "game/enemies/EnemyController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EnemySO.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/XPSpawner.h"
#include "game/match/MatchManager.h"

namespace wg {

void EnemyController::FindBody() {
    _rb = GetComponent<Rigidbody>();
}

void EnemyController::PushOwnFrame(float back, float up) {
    if (_rb) _rb->AddImpulse({0.0f, up, -back}, Space::Self);
}

void EnemyController::SleepBody() {
    if (_rb) _rb->Sleep();
}

void EnemyController::WakeBody() {
    if (_rb) _rb->WakeUp();
}

void EnemyController::ResetBody() {
    if (!_rb) return;
    _rb->SetUseGravity(true);
    _rb->SetLinearDamping(0.0f);
}

Collider* EnemyController::FindCollider() const {
    return GetComponentInChildren<Collider>();
}

void EnemyController::SetColliderEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

void EnemyController::SetColliderTrigger(bool trigger) {
    if (_collider) _collider->SetTrigger(trigger);
}

bool EnemyController::OtherHasTag(Collider& other, const char* tag) {
    return other.gameObject().CompareTag(tag);
}

void EnemyController::WearLook() {
    _meshObj = &gameObject();
    _model = GetComponent<EnemyModel>();
    if (_model) _model->SetLook(EnemyModels::Variant(enemyData ? enemyData->enemyNumber() : 0));
    // The bar stands just over this look's head.
    if (const EnemyLook* look = _model ? _model->look() : nullptr)
        _hpSlider.height = look->height + EnemyTemplates::kBarClearance;
}

void EnemyController::ShowModel(bool shown) {
    // A boss's model is an object of its own; an enemy's is drawn by the enemy's own
    // object, which stays active while it dies.
    if (_meshObj && _meshObj != &gameObject())
        _meshObj->SetActive(shown);
    else if (_model)
        _model->SetShown(shown);
}

void EnemyController::ApplyMainMaterial() {
    if (!_model) return;
    // A type without a material shows the look's own white, not the last type's colour.
    const bool painted = enemyData && enemyData->mainMat();
    _model->SetTint(painted ? enemyData->mainMat()->color : glm::vec4(1.0f));
}

void EnemyController::ApplyDeathMaterial() {
    if (!_deathPS || _deathPS->childCount() < 3 || !enemyData || !enemyData->deathMat()) return;
    if (auto* shards = _deathPS->GetChild(2)->GetComponent<EnemyModel>())
        shards->SetTint(enemyData->deathMat()->color);
}

void EnemyController::FindHero() {
    _player = PlayerMoveController::Instance;
}

float EnemyController::HeroCritChance() const {
    return _player ? _player->_critChance : 0.0f;
}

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
void EnemyController::PlayHitSound() {
    EnemySounds::PlayGetHit();
}

namespace {
// The match's stage as the spawner's match sees it; without a match, an
// ordinary timed stage.
MatchManager::Stage CurrentStage() {
    EnemySpawner* spawner = EnemySpawner::Instance;
    return spawner && spawner->matchManager ? spawner->matchManager->_stage : MatchManager::Stage::Main;
}
}  // namespace

bool EnemyController::StageIsBossFight() const {
    return CurrentStage() == MatchManager::Stage::BossFight;
}
bool EnemyController::StageIsKillThem() const {
    return CurrentStage() == MatchManager::Stage::KillThem;
}

}  // namespace wg
