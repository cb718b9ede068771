#include "game/enemies/BossController.h"

namespace wg {

Event<> BossController::defeatBoss;

void BossController::OnFirstActive() { EnemyController::OnFirstActive(); }
void BossController::OnEnabled() { EnemyController::OnEnabled(); }
void BossController::UpdateLogic() {}
void BossController::OnTriggerEnter(Collider&) {}
void BossController::OnCollisionExit(Collider&) {}
void BossController::GetHit(float, float, float damage) { EnemyController::GetHit(1.0f, 0.0f, damage); }
void BossController::Clear() {
    EnemyController::Clear();
    defeatBoss.Invoke();
}
void BossController::LoadDataFromSO() {}
void BossController::StartSkill() {}
void BossController::StopSkill() {}

}  // namespace wg
