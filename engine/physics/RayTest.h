#pragma once

#include <glm/glm.hpp>

#include "engine/physics/WorldShape.h"

namespace wg {

// Where a ray from `origin` along unit `direction` first meets `shape`
// within maxDistance: distance along the ray and the outward normal there.
// A ray that starts inside the shape meets it at 0, facing back along the ray.
bool RayTest(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             float& distance, glm::vec3& normal);

}  // namespace wg
