#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace wg {

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // A zero or negative mass would make impulses and pushes infinite.
    mass_ = std::max(mass, 1e-4f);
    if (world_) world_->space().SetMass(id_, mass_);
}

void Rigidbody::SetLinearDamping(float damping) {
    damping_ = std::max(0.0f, damping);
    if (world_) world_->space().SetLinearDamping(id_, damping_);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (world_) world_->space().SetUseGravity(id_, on);
}

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) velocity_ = glm::vec3(0.0f);
    if (world_) world_->space().SetKind(id_, kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
}

glm::vec3 Rigidbody::velocity() const {
    return world_ ? world_->space().velocity(id_) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (kinematic_) return;
    if (world_) {
        world_->space().SetVelocity(id_, velocity);
        asleep_ = world_->space().IsSleeping(id_);
    } else {
        velocity_ = velocity;
        if (glm::dot(velocity, velocity) > 0.0f) asleep_ = false;
    }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse, Space relativeTo) {
    if (kinematic_) return;
    // The object's rotation now, not the one the last step saw: code often
    // turns an object and pushes it in the same breath.
    const glm::vec3 world = relativeTo == Space::Self ? transform().rotation() * impulse : impulse;
    if (world_) {
        world_->space().AddImpulse(id_, world);
    } else {
        velocity_ += world / mass_;
    }
    asleep_ = false;
}

void Rigidbody::Sleep() {
    asleep_ = true;
    velocity_ = glm::vec3(0.0f);
    if (world_) world_->space().Sleep(id_);
}

void Rigidbody::WakeUp() {
    asleep_ = false;
    if (world_) world_->space().WakeUp(id_);
}

bool Rigidbody::IsSleeping() const {
    return world_ ? world_->space().IsSleeping(id_) : asleep_;
}

void Rigidbody::OnEnabled() {
    runtime().system<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisabled() {
    if (world_) world_->RemoveBody(*this);
    velocity_ = glm::vec3(0.0f);
    asleep_ = false;
}

}  // namespace wg
