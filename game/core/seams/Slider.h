#pragma once

#include "engine/core/Component.h"

namespace wg::seam {

// Stands in for the interface's slider until the widgets are on main.
class Slider : public Component {
public:
    float maxValue = 1.0f;
    float value = 0.0f;
};

}  // namespace wg::seam
