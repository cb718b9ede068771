/*
 * Turns a time in seconds into small position and rotation offsets, sampling Wave once per axis
 * with a different seed so the axes do not move in step.
 */
#include "engine/render/ShakeNoise.h"

#include <cmath>

namespace wg {

namespace {
float Wave(float t, float seed) {
    // Three incommensurate partials stay within -1..1.
    return (std::sin(t * 1.0f + seed) * 0.5f + std::sin(t * 2.317f + seed * 1.7f) * 0.3f +
            std::sin(t * 4.123f + seed * 2.9f) * 0.2f);
}
}  // namespace

glm::vec3 ShakeNoise::PositionOffset(float time) const {
    // The last factor turns cycles into radians: at 9 Hz and gain 1 the first partial completes 9
    // cycles a second.
    const float t = time * baseFrequency * frequencyGain * 6.2831853f;
    return amplitudeGain * positionAmplitude * glm::vec3(Wave(t, 0.3f), Wave(t, 1.9f), Wave(t, 4.1f));
}

glm::vec3 ShakeNoise::RotationOffsetDegrees(float time) const {
    const float t = time * baseFrequency * frequencyGain * 6.2831853f;
    return amplitudeGain * rotationAmplitude * glm::vec3(Wave(t, 2.2f), Wave(t, 5.3f), Wave(t, 0.8f));
}

}  // namespace wg
