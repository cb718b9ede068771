#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraLens.h"
#include "engine/render/ShakeNoise.h"

namespace wg {

class Transform;

// The virtual camera that follows the hero from above and behind, with a
// lens (vertical field of view) and a shake noise.
class HeroCamera : public Component {
public:
    CameraLens lens;
    ShakeNoise noise;
    Transform* follow = nullptr;
    glm::vec3 offset{0.0f, 14.0f, -10.0f};

    void OnFrame() override;
    // Where the camera looks from, with the shake of this moment.
    glm::vec3 Eye() const;
    glm::vec3 Target() const;

private:
    float _shakeClock = 0.0f;
};

}  // namespace wg
