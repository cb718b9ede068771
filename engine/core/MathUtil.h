#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wg {

// World axes: +X right, +Y up, +Z forward. A positive yaw turns forward
// towards +X; Euler angles are in degrees, applied Z, then X, then Y.
namespace axis {
inline constexpr glm::vec3 right{1, 0, 0};
inline constexpr glm::vec3 up{0, 1, 0};
inline constexpr glm::vec3 forward{0, 0, 1};
}  // namespace axis

glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);  // each angle in [0, 360)

// Rotation that makes forward point along direction (up kept as far as it can).
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = axis::up);

// Turns from towards to by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float AngleBetween(const glm::quat& a, const glm::quat& b);  // degrees

}  // namespace wg
