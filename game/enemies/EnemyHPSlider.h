#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

class Slider;

// An enemy's small health bar (range 0 to 100), kept facing the camera.
class EnemyHPSlider : public Component {
public:
    GameObject* _canvas = nullptr;
    glm::vec3 _rotation{0.0f};
    Slider* _slider = nullptr;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void UpdateLogic();

    void SetValue(float value);
    float value() const;
    float maxValue() const;
};

}  // namespace wg
