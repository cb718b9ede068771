#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace wg {

// A "Despawn" volume kept under the hero, below the ground: enemies left on a
// tile that is taken away fall into it and go back to their pool instead of
// falling (and counting as alive) for ever.
class FallCatcher : public Component {
public:
    Ref<GameObject> target;
    float depth = -60.0f;

    void OnFixedStep() override;
};

}  // namespace wg
