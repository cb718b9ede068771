/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the owner's hierarchy. The setters for world values convert into the parent's space and end
 * in the local setters, which count the change and mark the cached matrix stale. That matrix is
 * rebuilt only when asked for.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace wg {

Transform* Transform::parent() const {
    GameObject* p = _owner.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return _owner.childCount();
}

Transform& Transform::GetChild(int index) const {
    return _owner.GetChild(index)->transform();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    ++_changes;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    _localRotation = glm::normalize(q);
    ++_changes;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    ++_changes;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    // Stopping here relies on a stale transform having only stale descendants. localToWorldMatrix
    // keeps that true by refreshing the parent before it clears its own flag.
    if (_worldDirty) return;
    _worldDirty = true;
    for (int i = 0; i < childCount(); ++i) GetChild(i).MarkWorldDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_worldDirty) {
        // Applied right to left: scale, then rotation, then translation, matching TransformPoint.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) *
                                glm::mat4_cast(_localRotation) * glm::scale(glm::mat4(1.0f), _localScale);
        Transform* p = parent();
        _world = p ? p->localToWorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    return p ? glm::normalize(p->rotation() * _localRotation) : _localRotation;
}

glm::vec3 Transform::lossyScale() const {
    // Multiplied axis by axis with rotations ignored, so it is inexact under a rotated, unevenly
    // scaled parent.
    Transform* p = parent();
    return p ? p->lossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 here = _localPosition + _localRotation * (_localScale * local);
    Transform* p = parent();
    return p ? p->TransformPoint(here) : here;
}

// Undoes the outermost parent first, then this transform's steps in reverse. With position x = 1,
// scale 2 and no rotation or parent, world x = 5 gives (5 - 1) / 2 = 2. An axis scaled to zero
// yields 0 instead of a division by zero.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    Transform* p = parent();
    glm::vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    glm::vec3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
    return {_localScale.x != 0 ? unrotated.x / _localScale.x : 0.0f,
            _localScale.y != 0 ? unrotated.y / _localScale.y : 0.0f,
            _localScale.z != 0 ? unrotated.z / _localScale.z : 0.0f};
}

void Transform::SetPosition(const glm::vec3& p) {
    Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    Transform* par = parent();
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat turn = QuatFromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(_localRotation * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 direction = worldTarget - position();
    // A target at this position gives no direction to face, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, worldUp));
}

}  // namespace wg
