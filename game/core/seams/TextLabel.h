#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wg::seam {

// Stands in for the interface's text label until the widgets are on main;
// headless, the text is all there is.
class TextLabel : public Component {
public:
    std::string text;
};

}  // namespace wg::seam
