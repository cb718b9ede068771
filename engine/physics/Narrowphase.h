#pragma once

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

// True when the shapes overlap or lie within `skin` of each other.
bool Collide(const WorldShape& a, const WorldShape& b, float skin, ContactGeometry& out);

// The round-versus-round test alone, used again by the solver as bodies move.
// `ca` and `cb` are segment centres.
bool CollideRound(const glm::vec3& ca, float halfSegA, float radiusA, const glm::vec3& cb, float halfSegB,
                  float radiusB, float skin, ContactGeometry& out);

}  // namespace wg
