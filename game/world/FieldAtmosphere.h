#pragma once

#include "engine/core/Component.h"
#include "game/world/FieldLook.h"

namespace wg {

// Puts a field's sky, fog and light on the scene's renderer while it is enabled and
// gives back what was there before when it goes (the renderer outlives the scene).
class FieldAtmosphere : public Component {
public:
    FieldLook look;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    glm::vec4 _sky{0.0f};
    glm::vec3 _fog{0.0f};
    float _fogStart = 0.0f;
    float _fogEnd = 0.0f;
    DirectionalLight _light;
};

}  // namespace wg
