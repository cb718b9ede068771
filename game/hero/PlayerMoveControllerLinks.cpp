// The hero's ties to the physics bodies and to the match's loss check.
#include "game/hero/PlayerMoveController.h"

namespace wg {

GameObject* PlayerMoveController::ContactObject(Collider& /*other*/) { return nullptr; }

void PlayerMoveController::FindBody() {}

void PlayerMoveController::SetBodyDead(bool /*dead*/) {}

void PlayerMoveController::PushBack(Rigidbody& /*enemy*/) {}

void PlayerMoveController::ReportDeath() {}

}  // namespace wg
