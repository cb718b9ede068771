#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

// The thrown axe's own flight: each time it is shown it leaves its parent (the
// level object) along the parent's facing, spinning, and comes back, out and in
// within `flightTime`. Moved in the physics step, so its contacts repeat run after run.
class AxeFlight : public Component {
public:
    float range = 6.0f;        // farthest distance from the thrower
    float flightTime = 2.0f;   // out and back
    float spinSpeed = 720.0f;  // degrees per second about the vertical

    // Where the axe is `t` seconds into a flight from `origin` along `direction`.
    static glm::vec3 PositionAt(const glm::vec3& origin, const glm::vec3& direction, float range,
                                float flightTime, float t);

    void OnEnabled() override;
    void OnFixedStep() override;

private:
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
    float _time = 0.0f;
};

}  // namespace wg
