#pragma once

#include "engine/core/Component.h"

namespace wg::seam {

// Stands in for the level-up choice until it is on main: the match only
// reactivates its object on a revive.
class WeaponsManager : public Component {
public:
    static inline WeaponsManager* Instance = nullptr;

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace wg::seam
