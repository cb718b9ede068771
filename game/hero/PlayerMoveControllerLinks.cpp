// The hero's ties to the physics bodies and to the match's loss check.
#include "game/hero/PlayerMoveController.h"

#include "game/core/MatchManager.h"

namespace wg {

GameObject* PlayerMoveController::ContactObject(Collider& /*other*/) { return nullptr; }

void PlayerMoveController::FindBody() {}

void PlayerMoveController::SetBodyDead(bool /*dead*/) {}

void PlayerMoveController::PushBack(Rigidbody& /*enemy*/) {}

void PlayerMoveController::ReportDeath() {
    if (_matchManager) _matchManager->CheckLose();
}

}  // namespace wg
