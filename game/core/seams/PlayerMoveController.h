#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace wg::seam {

// Stands in for the hero until his component is on main: the fields and
// operations the match and its screen use, with the hero's names.
class PlayerMoveController : public Component {
public:
    static inline PlayerMoveController* Instance = nullptr;
    static inline Event<> healthChange;
    static inline Event<> balance;

    float _curHealth = 100.0f;
    float _maxHealth = 100.0f;
    bool allowRegen = true;
    float coins = 0.0f;
    int gems = 0;
    bool deadFromFall = false;

    void OnCreated() override {
        Instance = this;
        allowRegen = true;
    }
    void OnDestroyed() override {
        if (Instance == this) Instance = nullptr;
    }

    // Full health again, and the health change announced.
    void Revive() {
        _curHealth = _maxHealth;
        healthChange.Invoke();
    }
    void NewWave() {}
    // Pulls the experience gems on the ground; there are none without the hero's pickups.
    void MagnitAllXP() {}
};

}  // namespace wg::seam
