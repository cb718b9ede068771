#pragma once

#include "engine/core/Routine.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

// A thrown axe: every period (frequency fixed at 6 s) `son` is put at the level
// object and shown for 2 s; its own movement carries it, and AxeCollider relays
// its contacts here.
class WeaponAxe : public WeaponParent {
public:
    GameObject* son = nullptr;

    void Init() override;
    void UpdateLogic() override;
    void Shoot() override;
    // Switched off mid-shot (the hero's death): the shot ends, so a revival starts clean.
    void OnDisabled() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Stop();
};

}  // namespace wg
