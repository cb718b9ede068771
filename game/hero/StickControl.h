#pragma once

#include "engine/core/Component.h"

namespace wg {

// An on-screen stick as the hero reads it: two deflections from -1 to 1.
// The hero hides the control's object when he dies and shows it on revive.
class StickControl : public Component {
public:
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
};

}  // namespace wg
