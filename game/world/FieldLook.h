#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"

namespace wg {

// How a chapter's field looks: its ground, the sky and fog it fades into, and its light.
struct FieldLook {
    glm::vec4 ground;
    glm::vec3 patches;  // soft patches over the ground, laid by a noise of the world position
    glm::vec4 sky;      // the clear colour, which the fog fades into
    float fogStart = 40.0f;
    float fogEnd = 120.0f;
    DirectionalLight light;

    // 0 the forest, 1 the ice.
    static FieldLook Of(int charter);
};

}  // namespace wg
