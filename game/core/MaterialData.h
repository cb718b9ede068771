#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace wg {

// A designer's material: what the renderer needs to tint a model. Shared by
// reference between the enemy types that use it.
struct MaterialData {
    std::string id;
    glm::vec4 color{1.0f};
};

}  // namespace wg
