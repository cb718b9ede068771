#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "engine/physics/WorldShape.h"

namespace wg {

// How two shapes meet: `normal` points from the first shape towards the
// second, `depth` is how far they interpenetrate along it (negative: the gap
// between two shapes that are only within the contact skin).
struct ContactGeometry {
    glm::vec3 normal{1.0f, 0.0f, 0.0f};
    float depth = 0.0f;
};

// Round (sphere or upright capsule) against a box, and box against box.
bool CollideRoundBox(const WorldShape& round, const WorldShape& box, float skin, ContactGeometry& out);
bool CollideBoxBox(const WorldShape& a, const WorldShape& b, float skin, ContactGeometry& out);

// Round against round; `ca` and `cb` are segment centres. Inline: a crowd
// tests this pair many times per body each step.
inline bool CollideRound(const glm::vec3& ca, float halfSegA, float radiusA, const glm::vec3& cb,
                         float halfSegB, float radiusB, float skin, ContactGeometry& out) {
    const float dx = cb.x - ca.x;
    const float dz = cb.z - ca.z;
    // Both segments are vertical: the nearest points differ in height only by
    // the gap between the two height intervals.
    float dy = 0.0f;
    const float aTop = ca.y + halfSegA;
    const float aBottom = ca.y - halfSegA;
    const float bTop = cb.y + halfSegB;
    const float bBottom = cb.y - halfSegB;
    if (bBottom > aTop) {
        dy = bBottom - aTop;
    } else if (aBottom > bTop) {
        dy = bTop - aBottom;
    }
    const float dist2 = dx * dx + dy * dy + dz * dz;
    const float radii = radiusA + radiusB;
    const float reach = radii + skin;
    if (dist2 > reach * reach) return false;
    if (dist2 > 1e-12f) {
        const float dist = std::sqrt(dist2);
        out.normal = glm::vec3(dx, dy, dz) / dist;
        out.depth = radii - dist;
    } else {
        // Coincident axes give no direction; pick a fixed one so runs repeat.
        out.normal = glm::vec3(1.0f, 0.0f, 0.0f);
        out.depth = radii;
    }
    return true;
}

// True when the shapes overlap or lie within `skin` of each other.
inline bool Collide(const WorldShape& a, const WorldShape& b, float skin, ContactGeometry& out) {
    if (a.round() && b.round())
        return CollideRound(a.center, a.halfSegment, a.radius, b.center, b.halfSegment, b.radius, skin, out);
    if (a.round()) return CollideRoundBox(a, b, skin, out);
    if (b.round()) {
        if (!CollideRoundBox(b, a, skin, out)) return false;
        out.normal = -out.normal;
        return true;
    }
    return CollideBoxBox(a, b, skin, out);
}

}  // namespace wg
