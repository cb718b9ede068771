/*
 * Turns a local shape description and a pose into a world-space shape, then finds the axis-aligned
 * box around it. Place fills the fields its kind needs and leaves the rest at their defaults,
 * which is why a sphere's zero halfSegment works in Bounds.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace wg {

WorldShape WorldShape::Place(const ShapeDesc& desc, const glm::vec3& position, const glm::quat& rotation) {
    WorldShape s;
    s.kind = desc.kind;
    s.center = position + rotation * desc.center;
    switch (desc.kind) {
        case ShapeKind::Sphere:
            s.radius = std::fabs(desc.radius);
            break;
        case ShapeKind::Capsule:
            s.radius = std::fabs(desc.radius);
            // The height includes both caps: height 2 with radius 0.5 leaves a half segment of
            // 0.5. A height below the diameter gives 0, a plain sphere.
            s.halfSegment = std::max(0.0f, std::fabs(desc.height) * 0.5f - s.radius);
            break;
        case ShapeKind::Box: {
            s.halfExtents = glm::abs(desc.size) * 0.5f;
            s.axes = glm::mat3_cast(rotation);
            // A box turned only about the vertical keeps its y column at world up;
            // the round-versus-box test has a short path for it.
            s.upright = std::fabs(s.axes[1].y) > 0.99999f;
            break;
        }
    }
    return s;
}

Aabb WorldShape::Bounds() const {
    Aabb b;
    if (round()) {
        const glm::vec3 e(radius, radius + halfSegment, radius);
        b.min = center - e;
        b.max = center + e;
    } else {
        // Each axis adds its absolute reach, so a unit half-extent cube turned 45 degrees about y
        // reaches about 1.41 along x.
        const glm::vec3 e = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                            glm::abs(axes[2]) * halfExtents.z;
        b.min = center - e;
        b.max = center + e;
    }
    return b;
}

}  // namespace wg
