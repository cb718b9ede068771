#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace wg {

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (world_) world_->space().SetTrigger(id_, trigger);
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_) world_->UpdateShape(*this);
}

Aabb Collider::bounds() const {
    if (!world_) return Aabb{};
    return world_->space().Placement(id_).Bounds();
}

void Collider::OnEnabled() {
    runtime().system<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisabled() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace wg
