#pragma once

#include <glm/glm.hpp>

namespace wg {

// Surface look of a renderable. Colour and emissive travel with each instance, so objects
// that share a mesh but differ in colour still draw in one instanced call.
struct Material {
    glm::vec4 color{1.0f};
    glm::vec3 emissive{0.0f};
    // Unlit surfaces ignore the light (markers, glowing pickups).
    bool unlit = false;
    // Drawn without depth writes, after the opaque pass.
    bool transparent = false;
    // A dark rim round the silhouette, so that a unit reads on any ground.
    bool outlined = false;
    // Ground: the colour wanders towards patchColor in soft patches laid by the world
    // position, so that tiles side by side show no seam (emissive is not added).
    bool ground = false;
    glm::vec3 patchColor{0.0f};
};

}  // namespace wg
