/*
 * Scales its object along a cosine wave and restores the plain size when disabled.
 */
#include "game/ui/Pulse.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace wg {

void Pulse::OnDisabled() {
    transform().SetLocalScale(glm::vec3(1.0f));
    _clock = 0.0f;
}

void Pulse::OnFrame() {
    _clock += Time::unscaledDeltaTime();
    // Runs from 0 to 1 and back each period: by default the scale peaks at 1.045 after 0.7
    // seconds.
    const float swell = 0.5f - 0.5f * std::cos(_clock / period * 2.0f * 3.14159265f);
    transform().SetLocalScale(glm::vec3(1.0f + amount * swell, 1.0f + amount * swell, 1.0f));
}

}  // namespace wg
