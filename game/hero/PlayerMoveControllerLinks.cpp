// The hero's ties to his physical body and to the match's loss check.
#include "game/hero/PlayerMoveController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/MatchManager.h"

namespace wg {

namespace {
// A dead hero is heavy and barely slides; a live one is light.
constexpr float kDeadDamping = 100.0f;
constexpr float kDeadMass = 100.0f;
constexpr float kLiveDamping = 1.0f;
constexpr float kLiveMass = 5.0f;
constexpr float kPush = 2.0f;
}  // namespace

GameObject* PlayerMoveController::ContactObject(Collider& other) {
    return &other.gameObject();
}

void PlayerMoveController::FindBody() {
    _rb = GetComponentInChildren<Rigidbody>(true);
    _collider = GetComponent<Collider>();
}

void PlayerMoveController::SetBodyDead(bool dead) {
    if (_rb) {
        _rb->SetLinearDamping(dead ? kDeadDamping : kLiveDamping);
        _rb->SetMass(dead ? kDeadMass : kLiveMass);
        // His collider no longer stands on the ground, so gravity would sink
        // him through it while the lose screen is up: he stays where he fell.
        if (dead) {
            _gravityBeforeDeath = _rb->useGravity();
            _rb->SetUseGravity(false);
            _rb->SetVelocity({0.0f, 0.0f, 0.0f});
        } else {
            _rb->SetUseGravity(_gravityBeforeDeath);
        }
    }
    // Enemies pass through a dead hero instead of pushing on him.
    if (_collider) _collider->SetTrigger(dead);
}

// The enemy faces the hero: backward throws it away from him.
void PlayerMoveController::PushBack(Rigidbody& enemy) {
    enemy.AddImpulse({0.0f, 0.0f, -kPush}, Space::Self);
}

void PlayerMoveController::ReportDeath() {
    if (_matchManager) _matchManager->CheckLose();
}

}  // namespace wg
