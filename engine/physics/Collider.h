#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace wg {

class GameObject;
class PhysicsWorld;
class Rigidbody;

// A shape on a scene object. It belongs to the nearest body on its object or
// above it (looked up again when its object moves to another parent); without
// one it is static (it never moves by physics, but follows
// its object when code moves it). Solid colliders push bodies apart; a
// trigger only reports contacts. Sizes are in the object's own units and
// scale with it.
//
// Contact callbacks (OnTrigger*/OnCollision*) go to the enabled components
// on this collider's object and, when it differs, on its body's object (but
// not to this collider or that body themselves).
// Disabling the collider (or its object) ends its contacts without exit
// callbacks; enabling it again reports enter for what it then touches.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _trigger; }
    // Takes effect at the next step: a touching pair then ends as one kind of
    // contact (exit) and begins as the other (enter).
    void SetTrigger(bool trigger);
    // Offset of the shape from the object, in the object's own axes.
    glm::vec3 center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // The body this collider moves with, if any (while enabled).
    Rigidbody* attachedRigidbody() const { return _body; }
    // The shape where the physics last placed it (registered colliders only).
    Aabb bounds() const;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // The shape in the object's frame, before its scale.
    virtual ShapeDesc LocalShape() const = 0;
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld* _world = nullptr;  // set while registered
    ColliderId _id = kNoCollider;
    Rigidbody* _body = nullptr;
    GameObject* _parent = nullptr;  // its object's parent when the body was looked up
    bool _trigger = false;
    glm::vec3 _center{0.0f};
    glm::vec3 _scale{1.0f};  // the object's scale the space's shape was made with
};

}  // namespace wg
