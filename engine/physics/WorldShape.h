#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsTypes.h"

namespace wg {

// A collider placed in the world for one step. Spheres and capsules are both
// "round": a vertical segment (centre ± halfSegment along world up) swept by
// a radius; boxes keep their centre, half extents and axes.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    bool upright = true;  // box whose local up is world up (only turned about the vertical)
    float radius = 0.0f;
    float halfSegment = 0.0f;
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::mat3 axes{1.0f};  // box: columns are its local x, y, z in world space

    bool round() const { return kind != ShapeKind::Box; }

    static WorldShape Place(const ShapeDesc& desc, const glm::vec3& position, const glm::quat& rotation);
    Aabb Bounds() const;
};

}  // namespace wg
