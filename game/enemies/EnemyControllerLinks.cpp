// The enemy's calls into the engine's physics and into the other game areas.
#include "game/enemies/EnemyController.h"

#include "engine/core/GameObject.h"
#include "game/core/EnemySO.h"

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
void EnemyController::ApplyMainMaterial() {}
void EnemyController::ApplyDeathMaterial() {}

void EnemyController::FindHero() {}
float EnemyController::HeroCritChance() const { return 0.0f; }
void EnemyController::HeroVamp(float) {}
void EnemyController::HeroContactHit() {}
void EnemyController::ReleaseGem() {}
void EnemyController::PlayHitSound() {}
bool EnemyController::StageIsBossFight() const { return false; }
bool EnemyController::StageIsKillThem() const { return false; }

}  // namespace wg
