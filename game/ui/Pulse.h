#pragma once

#include "engine/core/Component.h"

namespace wg {

// Swells an interface object a little and back, over and over, in real time: the
// button a player is meant to press next.
class Pulse : public Component {
public:
    float amount = 0.045f;  // the widest swell, as a share of the size
    float period = 1.4f;    // seconds a swell

    void OnDisabled() override;
    void OnFrame() override;

private:
    float _clock = 0.0f;
};

}  // namespace wg
