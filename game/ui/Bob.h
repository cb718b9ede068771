#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

// Bounces an interface object along `direction` and back (a pointer that says "here"),
// in real time, so it moves under a frozen game too.
class Bob : public Component {
public:
    glm::vec2 direction{0.0f, 1.0f};
    float distance = 24.0f;  // canvas units at the top of a bounce
    float period = 0.9f;     // seconds a bounce

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    glm::vec2 _rest{0.0f};
    float _clock = 0.0f;
};

}  // namespace wg
