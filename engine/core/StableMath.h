#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wg::stable {

// Trigonometry and exponentials that give the same bits on every machine. The host's
// math library does not: two of them round a sine or an exponential differently in the
// last place now and then, and a simulation that feeds on its own results carries such
// a difference on, so a seed would replay differently in the browser and on a desktop.
// These use only addition, multiplication, division and the square root, which IEEE
// arithmetic rounds the same everywhere, working in double and rounding once to float.
// Simulation code (engine/core, physics, anim, the camera, and the game outside its
// sounds and pictures) uses these; scripts/check_layers.py refuses the host's there.

float Sin(float radians);
float Cos(float radians);
float Atan2(float y, float x);
float Asin(float x);  // NaN outside [-1, 1], as the standard one
float Acos(float x);
float Exp(float x);

// glm's rotations on the functions above.
glm::quat AngleAxis(float radians, const glm::vec3& unitAxis);
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);

}  // namespace wg::stable
