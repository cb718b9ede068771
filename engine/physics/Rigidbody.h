#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

namespace wg {

class Collider;
class PhysicsWorld;

// A physical body on its object: mass, linear damping, a gravity switch and a
// velocity, moved by the physics steps. The colliders on its object and on
// the objects below it (up to the next body) are its shape. A kinematic body
// is moved by setting its transform and pushes dynamic bodies aside; the
// body never turns by itself (rotation belongs to the code).
//
// Settings made before the body is enabled, or while it is off, are kept
// and take effect when it is (re)enabled; turning the object off loses the
// body's velocity and wakes it.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float mass);
    // Fraction of velocity lost per second, roughly: v' = v / (1 + damping dt).
    float linearDamping() const { return _damping; }
    void SetLinearDamping(float damping);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // An instant change of momentum: velocity += impulse / mass. In Space::Self
    // the impulse is in the object's own axes as they are now. Kinematic
    // bodies ignore impulses; a sleeping body wakes.
    void AddImpulse(const glm::vec3& impulse, Space relativeTo = Space::World);

    // A sleeping body does not move (others bump into it as into a wall) and
    // keeps its contacts until woken by WakeUp, an impulse or a velocity.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // A ground-bound body walks the ground: while it stands on the static solid
    // box under its middle it stays on its top, is slowed by friction there and
    // is pushed by others only across the ground, so a crowd pressed together
    // spreads instead of piling up. Thrown upwards (or with nothing under it)
    // it flies as any body does until it comes down on a top again. The
    // components on its object hear OnLeftGround and OnLanded; a body just
    // enabled counts as in the air until its first step stands it.
    void SetGroundBound(bool on);
    bool groundBound() const { return _groundBound; }
    bool IsGrounded() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    PhysicsWorld* _world = nullptr;  // set while registered
    BodyId _id = kNoBody;
    float _mass = 1.0f;
    float _damping = 0.0f;
    bool _useGravity = true;
    bool _kinematic = false;
    bool _asleep = false;
    bool _groundBound = false;
    glm::vec3 _velocity{0.0f};  // while unregistered
    // The pose last taken from or written to the transform; a different one
    // next step means code moved the object.
    glm::vec3 _syncedPosition{0.0f};
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Collider*> _colliders;  // attached, registered colliders
};

}  // namespace wg
