#pragma once

#include <glm/glm.hpp>

namespace wg::StickMath {

// Arrow keys or WASD: each axis -1, 0 or 1, and a diagonal has unit length like any other
// direction (the hero is not faster diagonally).
glm::vec2 KeyboardDeflection(bool up, bool down, bool left, bool right);

// Ignores readings within deadZone of the centre and rescales the rest so the output
// still runs smoothly from 0 to 1; the result never leaves the unit circle.
glm::vec2 ApplyRadialDeadZone(const glm::vec2& raw, float deadZone);

glm::vec2 ClampToUnitCircle(const glm::vec2& v);

}  // namespace wg::StickMath
