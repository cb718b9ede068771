#pragma once

#include <glm/glm.hpp>

namespace wg {

// Smooth, repeatable camera shake: each axis is a sum of sines at unrelated
// frequencies, so it never loops visibly and needs no random state.
// The amplitude gain scales the whole shake; 0 stops it.
struct ShakeNoise {
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    glm::vec3 positionAmplitude{0.35f, 0.35f, 0.2f};  // world units at gain 1
    glm::vec3 rotationAmplitude{1.2f, 1.2f, 0.8f};    // degrees at gain 1 (pitch, yaw, roll)
    float baseFrequency = 9.0f;                       // Hz at frequency gain 1

    glm::vec3 PositionOffset(float time) const;
    glm::vec3 RotationOffsetDegrees(float time) const;
};

}  // namespace wg
