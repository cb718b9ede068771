/*
 * Converts between Euler angles and quaternions, and builds and compares rotations. Trigonometry
 * goes through the stable functions, and inputs to the inverse ones are clamped against rounding.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StableMath.h"

namespace wg {

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -30 becomes 330. A tiny negative plus 360 can round to exactly 360,
    // which the next line turns into 0.
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = stable::AngleAxis(r.x, axis::right);
    glm::quat qy = stable::AngleAxis(r.y, axis::up);
    glm::quat qz = stable::AngleAxis(r.z, axis::forward);
    return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; R = Ry * Rx * Rz, so R(1,2) = -sin(x).
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = stable::Asin(sinX);
    float y, z;
    // Near x = ±90 degrees, y and z turn about the same axis and cannot be told apart, so z is set
    // to 0 and y takes the whole turn.
    if (std::abs(sinX) < 0.99999f) {
        y = stable::Atan2(m[2][0], m[2][2]);
        z = stable::Atan2(m[0][1], m[1][1]);
    } else {
        y = stable::Atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    float length = glm::length(direction);
    if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = direction / length;
    glm::vec3 u = up;
    // An up vector almost parallel to f gives no usable sideways axis, so another is substituted:
    // looking straight up uses forward.
    if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f)
        u = std::abs(f.z) < 0.9f ? axis::forward : axis::right;
    return glm::quatLookAtLH(f, u);
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the abs. A dot of 0.7071 gives 2 * 45 = 90 degrees.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * stable::Acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle <= 1e-4f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3. The check above keeps angle from
    // being zero here.
    float t = std::min(1.0f, maxDegrees / angle);
    return glm::normalize(stable::Slerp(from, to, t));
}

}  // namespace wg
