/*
 * Walks and turns the hero from the stick, drives the camera's field of view and picks the attack
 * animation. UpdateLogic calls Move while he has health; Move takes the stick through ReplayDesk,
 * then either walks him or, at rest, stops the walk animation and may start ZoomIn. The zoom
 * routines share the zoomed flag and the lens, advancing one step a frame. Ground contacts all
 * pass through Grounded.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/StickControl.h"
#include "game/replay/ReplayDesk.h"

namespace wg {

namespace {

constexpr float kRestingView = 44.0f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Turns `current` toward `target` by at most maxRadians, keeping the length
// of `current`.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians) {
    float currentLength = glm::length(current);
    float targetLength = glm::length(target);
    // A vector without length has no direction. A frame of zero duration gives a zero _moveVector,
    // and the hero then keeps his facing.
    if (currentLength < 1e-6f || targetLength < 1e-6f) return current;
    glm::vec3 from = current / currentLength;
    glm::vec3 to = target / targetLength;
    float cosAngle = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    float angle = stable::Acos(cosAngle);
    // Within reach the turn lands exactly on the target direction instead of swinging past it.
    if (angle <= maxRadians) return to * currentLength;
    glm::vec3 axisOfTurn = glm::cross(from, to);
    if (glm::length(axisOfTurn) < 1e-6f) {
        // Opposite directions: any perpendicular turn will do; turn about up.
        axisOfTurn = std::abs(from.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    }
    glm::quat turn = stable::AngleAxis(maxRadians, glm::normalize(axisOfTurn));
    return (turn * from) * currentLength;
}

}  // namespace

void PlayerMoveController::Move() {
    if (!_joystick) return;
    // Read on the replay grid, and through the match's replay when one records or plays.
    const glm::vec2 stick =
        ReplayDesk::Of(runtime()).ReadStick({_joystick->Horizontal(), _joystick->Vertical()});
    const float h = stick.x;
    const float v = stick.y;
    const float dt = Time::deltaTime();
    const float speed = MoveSpeed();
    // A displacement for this frame, not a velocity: the stick's vertical axis maps to world z,
    // and height is left alone.
    _moveVector = glm::vec3(h * speed * dt, 0.0f, v * speed * dt);

    // The dead zone is compared in double precision: 0.1f itself is just above it.
    if (std::abs(static_cast<double>(h)) > 0.1 || std::abs(static_cast<double>(v)) > 0.1) {
        // Only the facing is limited; the step below follows the stick at once. At 10 radians per
        // second a 0.02 s frame turns him by at most 0.2 radians.
        glm::vec3 forward = RotateTowards(transform().forward(), _moveVector, _rotateSpeed * dt);
        transform().SetRotation(LookRotation(forward, axis::up));
        transform().SetPosition(transform().position() + _moveVector);
        if (_animatorController) {
            // The larger deflection sets the animation speed: 0.6 and -0.8 at speed 5 give 4.
            _animatorController->SetFloat("MoveSpeed", std::max(std::abs(h), std::abs(v)) * speed);
            _animatorController->SetBool("Move", true);
        }
    } else if (h == 0.0f || v == 0.0f) {
        if (_animatorController) _animatorController->SetBool("Move", false);
        // ZoomIn sets zoomed while it runs, which keeps the following resting frames from starting
        // another one beside it.
        if (!zoomed && _camera && _camera->lens.fieldOfView != kRestingView) StartRoutine(ZoomIn());
    }
    // Both deflections inside the dead zone but neither at rest: the animation keeps its state.
}

Routine PlayerMoveController::ZoomIn() {
    if (!_camera) co_return;
    zoomed = true;
    float t = 0.0f;
    const float from = _camera->lens.fieldOfView;
    while (true) {
        if (t >= 1.0f) {
            zoomed = false;
            co_return;
        }
        _camera->lens.fieldOfView = from + Clamp01(t) * (kRestingView - from);
        t += Time::deltaTime();
        co_await NextFrame{};
    }
}

// Moves the view toward 45 over two seconds: from 41 it stands at 43 after one. While zoomed stays
// set, Move starts no ZoomIn to pull the view back.
Routine PlayerMoveController::ZoomOut() {
    if (!_camera) co_return;
    zoomed = true;
    float t = 0.0f;
    const float from = _camera->lens.fieldOfView;
    // Keeps the camera afterwards: zoomed stays set.
    while (t < 2.0f) {
        _camera->lens.fieldOfView = from + Clamp01(t * 0.5f) * (45.0f - from);
        t += Time::deltaTime();
        co_await NextFrame{};
    }
}

Routine PlayerMoveController::ZoomInOut() {
    if (!_camera) co_return;
    zoomed = true;
    float t = 0.0f;
    float from = _camera->lens.fieldOfView;
    while (t < 0.1f) {
        _camera->lens.fieldOfView = from - 0.5f * Clamp01(t / 0.1f);
        t += Time::deltaTime();
        co_await NextFrame{};
    }
    t = 0.0f;
    // Read again because the first leg can end short of its half unit. With steady 0.04 s frames
    // its last write is at 0.08 s, a dip of 0.4, and the second leg adds the same 0.4 back.
    from = _camera->lens.fieldOfView;
    while (true) {
        if (t >= 0.1f) {
            zoomed = false;
            co_return;
        }
        _camera->lens.fieldOfView = from + 0.5f * Clamp01(t / 0.1f);
        t += Time::deltaTime();
        co_await NextFrame{};
    }
}

Routine PlayerMoveController::FlyCheck() {
    co_await WaitForSeconds{2.0f};
    if (!_grounded && _animatorController) _animatorController->SetBool("Fly", true);
}

int PlayerMoveController::AttackBlend(float draw) {
    return static_cast<int>(std::lrint(draw));
}

void PlayerMoveController::BaseAttack() {
    // The range rounds to 1, 2 or 3 and never to 0 or 4. The draw comes before the animator check,
    // so a hero without an animator uses up the same random numbers.
    const int blend = AttackBlend(Random::Range(0.6f, 3.4f));
    if (!_animatorController) return;
    _animatorController->SetFloat("AttackBlend", static_cast<float>(blend));
    _animatorController->SetTrigger("Attack");
}

void PlayerMoveController::Grounded(GameObject& other) {
    // contactInterest already narrows collision callbacks to this tag; the test also covers direct
    // calls, since Grounded is public.
    if (!other.CompareTag("LevelCollider")) return;
    _grounded = true;
    if (_animatorController) _animatorController->SetBool("Fly", false);
}

void PlayerMoveController::OnCollisionEnter(Collider& other) {
    if (GameObject* o = ContactObject(other)) Grounded(*o);
}

void PlayerMoveController::OnCollisionStay(Collider& other) {
    if (GameObject* o = ContactObject(other)) Grounded(*o);
}

}  // namespace wg
