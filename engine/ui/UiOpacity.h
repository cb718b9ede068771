#pragma once

#include "engine/core/Component.h"

namespace wg {

// Fades an interface object and everything below it: its alpha multiplies into the
// colour of every graphic of the subtree (a screen fading in).
class UiOpacity : public Component {
public:
    float alpha = 1.0f;
};

}  // namespace wg
