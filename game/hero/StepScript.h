#pragma once

#include "engine/core/Component.h"

namespace wg {

class ParticleSystem;

// Footfalls of an animated model: the walk animation calls Step.
class StepScript : public Component {
public:
    ParticleSystem* _effect = nullptr;

    void Step();
};

}  // namespace wg
