#include "game/enemies/EnemyController.h"

#include "game/core/Ticker.h"

namespace wg {

void EnemyController::OnCreated() {}
void EnemyController::OnFirstActive() { _firstActiveDone = true; }
void EnemyController::OnEnabled() { Ticker::OnTick += TickDelegate::Bind<EnemyController, &EnemyController::UpdateLogic>(this); }
void EnemyController::OnDisabled() { Ticker::OnTick -= TickDelegate::Bind<EnemyController, &EnemyController::UpdateLogic>(this); }
void EnemyController::UpdateLogic() {}
void EnemyController::OnTriggerEnter(Collider&) {}
void EnemyController::OnTriggerStay(Collider&) {}
void EnemyController::OnTriggerExit(Collider&) {}
void EnemyController::OnCollisionStay(Collider&) {}
void EnemyController::OnCollisionExit(Collider&) {}
void EnemyController::GetHit(float, float, float) {}
void EnemyController::GetHit(float) {}
void EnemyController::Clear() {}
void EnemyController::LoadDataFromSO() {}
float EnemyController::ApplyCountedHit(float damage) { return damage; }
void EnemyController::StartDeath() {}
void EnemyController::Death() {}
Routine EnemyController::DeathCor() { co_return; }
Routine EnemyController::ColliderEnable() { co_return; }
void EnemyController::LeaveShootList() {}
void EnemyController::ShowHealthBar() {}
void EnemyController::HideHealthBar() {}
void EnemyController::PlayHitEffect() {}
void EnemyController::PlayDeathEffect() {}
void EnemyController::SetAnimatorTrigger(const char*) {}

}  // namespace wg
