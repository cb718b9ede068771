/*
 * Keeps a body's settings in its own fields and, while a physics world is attached, passes each
 * change on to that world's space under the body's id. Settings such as mass and damping are
 * stored first, so values set while unregistered are not lost. Velocity and sleep are answered by
 * the space while registered and by the local fields otherwise. Enabling hands the body to the
 * world; disabling or destroying it takes it out again.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace wg {

Rigidbody::~Rigidbody() {
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // A zero or negative mass would make impulses and pushes infinite.
    _mass = std::max(mass, 1e-4f);
    if (_world) _world->space().SetMass(_id, _mass);
}

void Rigidbody::SetLinearDamping(float damping) {
    _damping = std::max(0.0f, damping);
    if (_world) _world->space().SetLinearDamping(_id, _damping);
}

void Rigidbody::SetUseGravity(bool on) {
    _useGravity = on;
    if (_world) _world->space().SetUseGravity(_id, on);
}

void Rigidbody::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    // SetVelocity and AddImpulse return early for a kinematic body, so a leftover local velocity
    // could not be replaced through them.
    if (kinematic) _velocity = glm::vec3(0.0f);
    if (_world) _world->space().SetKind(_id, kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
}

glm::vec3 Rigidbody::velocity() const {
    return _world ? _world->space().velocity(_id) : _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (_kinematic) return;
    if (_world) {
        _world->space().SetVelocity(_id, velocity);
        // The space decides whether this velocity wakes the body, so the flag is read back from
        // it.
        _asleep = _world->space().IsSleeping(_id);
    } else {
        _velocity = velocity;
        // A zero velocity leaves a sleeping body asleep.
        if (glm::dot(velocity, velocity) > 0.0f) _asleep = false;
    }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse, Space relativeTo) {
    if (_kinematic) return;
    // The object's rotation now, not the one the last step saw: code often
    // turns an object and pushes it in the same breath.
    const glm::vec3 world = relativeTo == Space::Self ? transform().rotation() * impulse : impulse;
    if (_world) {
        _world->space().AddImpulse(_id, world);
    } else {
        // SetMass keeps the divisor at 1e-4 or more. An impulse of 10 on a mass of 2 adds 5.
        _velocity += world / _mass;
    }
    _asleep = false;
}

void Rigidbody::Sleep() {
    _asleep = true;
    _velocity = glm::vec3(0.0f);
    if (_world) _world->space().Sleep(_id);
}

void Rigidbody::WakeUp() {
    _asleep = false;
    if (_world) _world->space().WakeUp(_id);
}

void Rigidbody::SetGroundBound(bool on) {
    _groundBound = on;
    if (_world) _world->space().SetGroundBound(_id, on);
}

bool Rigidbody::IsGrounded() const {
    return _world && _groundBound && _world->space().IsGrounded(_id);
}

bool Rigidbody::IsSleeping() const {
    return _world ? _world->space().IsSleeping(_id) : _asleep;
}

void Rigidbody::OnEnabled() {
    runtime().system<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisabled() {
    if (_world) _world->RemoveBody(*this);
    _velocity = glm::vec3(0.0f);
    _asleep = false;
}

}  // namespace wg
