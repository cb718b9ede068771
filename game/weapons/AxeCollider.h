#pragma once

#include "engine/core/Component.h"

namespace wg {

class WeaponParent;

// On the thrown axe (or its parts): hands each contact that begins to the
// weapon above it.
class AxeCollider : public Component {
public:
    WeaponParent* weaponParent = nullptr;

    void OnFirstActive() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wg
