/*
 * Turns key states and raw stick vectors into deflections of length 1 at most, keeping their
 * direction.
 */
#include "engine/input/StickMath.h"

#include <algorithm>
#include <cmath>

namespace wg::StickMath {

glm::vec2 KeyboardDeflection(bool up, bool down, bool left, bool right) {
    const glm::vec2 v(static_cast<float>(right) - static_cast<float>(left),
                      static_cast<float>(up) - static_cast<float>(down));
    const float length = glm::length(v);
    // Up and right give (1, 1), about 1.41 long, which becomes about (0.71, 0.71).
    return length > 1.0f ? v / length : v;
}

glm::vec2 ApplyRadialDeadZone(const glm::vec2& raw, float deadZone) {
    if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) return glm::vec2(0.0f);
    const float dz = std::clamp(deadZone, 0.0f, 0.99f);
    const float m = glm::length(raw);
    if (m <= dz || m <= 0.0f) return glm::vec2(0.0f);
    // With a dead zone of 0.18, a push of 0.59 gives 0.41 / 0.82 = 0.5. Readings longer than 1 are
    // cut to 1.
    const float scaled = std::min(1.0f, (m - dz) / (1.0f - dz));
    return raw / m * scaled;
}

glm::vec2 ClampToUnitCircle(const glm::vec2& v) {
    const float m = glm::length(v);
    return m > 1.0f ? v / m : v;
}

}  // namespace wg::StickMath
