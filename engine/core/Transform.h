#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"

namespace wg {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object, local to its parent.
// World values are derived by walking up the parents.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& gameObject() const { return _owner; }
    Transform* parent() const;
    int childCount() const;
    Transform& GetChild(int index) const;

    glm::vec3 localPosition() const { return _localPosition; }
    glm::quat localRotation() const { return _localRotation; }
    glm::vec3 localScale() const { return _localScale; }
    glm::vec3 localEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * axis::forward; }
    glm::vec3 right() const { return rotation() * axis::right; }
    glm::vec3 up() const { return rotation() * axis::up; }

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = axis::up);

    // Kept between calls and rebuilt only after this transform or one of its
    // parents changed, so drawing a still crowd walks no parent chains.
    const glm::mat4& localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    // Counts every change made to this transform, so systems that mirror it
    // (physics bodies) can tell when code moved the object.
    uint64_t changeCount() const { return _changes; }

private:
    friend class GameObject;
    // A dirty transform has dirty descendants too (a clean one was computed
    // from clean parents), so marking stops at the first dirty one.
    void MarkWorldDirty();

    GameObject& _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    uint64_t _changes = 0;
    mutable glm::mat4 _world{1.0f};
    mutable bool _worldDirty = true;
};

}  // namespace wg
