#pragma once

#include "engine/core/Component.h"

namespace wg {

class Slider;

// The hero's health bar: follows every health change of the hero.
class HPSlider : public Component {
public:
    float _maxHealth = 0.0f;
    float _curHealth = 0.0f;
    Slider* _slider = nullptr;

    void OnFirstActive() override;
    // The bar shows the hero's current and maximum health.
    void UpdateHealth();
};

}  // namespace wg
