#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wg {

class Slider;

// An enemy's small health bar (range 0 to 100), kept facing the camera.
// Shown and hidden with its own object; the slider below it draws the value.
class EnemyHPSlider : public Component {
public:
    static constexpr float kMax = 100.0f;

    GameObject* _canvas = nullptr;
    Slider* _slider = nullptr;
    glm::vec3 _rotation{0.0f};

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void UpdateLogic();

    // The bar keeps its value within its range, as a slider does.
    void SetValue(float value);
    float value() const { return _value; }
    float maxValue() const { return kMax; }
    void Show(bool shown);
    bool shown() const { return gameObject().activeSelf(); }

private:
    float _value = kMax;
};

}  // namespace wg
