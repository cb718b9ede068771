/*
 * Keeps the physics world in step with a collider component: enabling registers it, and disabling
 * or destroying it removes it. Setters store their value first and pass it on only while _world is
 * set, so they also work before registration.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace wg {

Collider::~Collider() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    if (_world) _world->space().SetTrigger(_id, trigger);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_world) _world->UpdateShape(*this);
}

Aabb Collider::bounds() const {
    if (!_world) return Aabb{};
    return _world->space().Placement(_id).Bounds();
}

void Collider::OnEnabled() {
    runtime().system<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisabled() {
    if (_world) _world->RemoveCollider(*this);
}

}  // namespace wg
