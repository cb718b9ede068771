#pragma once

#include "engine/core/Component.h"

namespace wg {

class EffectPlayer;

// Footfalls of an animated model: the walk animation calls Step.
class StepScript : public Component {
public:
    EffectPlayer* _effect = nullptr;

    void Step();
};

}  // namespace wg
