#pragma once

#include "engine/core/Component.h"

namespace wg {

class Label;
class Slider;

// The experience bar and the level label beside it. It keeps its own copy of
// the threshold and grows it by the hero's rule at each level-up.
class XPSlider : public Component {
public:
    float _maxXP = 50.0f;
    float _curXP = 0.0f;
    Slider* _slider = nullptr;
    Label* _level = nullptr;

    void OnFirstActive() override;

private:
    void UpdateXP();
    void LevelUp();
    void GetMaxLevel();
};

}  // namespace wg
