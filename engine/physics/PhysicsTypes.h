#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wg {

// Handles into a PhysicsSpace. They are slot indices: a destroyed slot is
// reused, so code that keeps a handle must drop it when it destroys the item.
using BodyId = uint32_t;
using ColliderId = uint32_t;
inline constexpr uint32_t kNoBody = UINT32_MAX;
inline constexpr uint32_t kNoCollider = UINT32_MAX;

enum class BodyKind : uint8_t { Dynamic, Kinematic };
enum class ShapeKind : uint8_t { Sphere, Capsule, Box };
enum class ForceSpace : uint8_t { World, Self };
enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// A collider's shape in its own frame. Capsules always stand upright (their
// axis is world up whatever the rotation); boxes turn with their frame.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 center{0.0f};  // offset in the collider's frame
    float radius = 0.5f;     // sphere, capsule
    float height = 2.0f;     // capsule, end to end including the caps
    glm::vec3 size{1.0f};    // box, full edge lengths

    static ShapeDesc Sphere(float r, glm::vec3 c = glm::vec3(0.0f)) {
        ShapeDesc d;
        d.kind = ShapeKind::Sphere;
        d.radius = r;
        d.center = c;
        return d;
    }
    static ShapeDesc Capsule(float r, float h, glm::vec3 c = glm::vec3(0.0f)) {
        ShapeDesc d;
        d.kind = ShapeKind::Capsule;
        d.radius = r;
        d.height = h;
        d.center = c;
        return d;
    }
    static ShapeDesc Box(glm::vec3 s, glm::vec3 c = glm::vec3(0.0f)) {
        ShapeDesc d;
        d.kind = ShapeKind::Box;
        d.size = s;
        d.center = c;
        return d;
    }
};

// One change of contact between two colliders, reported by a step. `a` is
// the side the pair was found from (it always has a body).
struct ContactEvent {
    ColliderId a = kNoCollider;
    ColliderId b = kNoCollider;
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
};

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

}  // namespace wg
