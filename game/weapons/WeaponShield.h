#pragma once

#include "engine/core/Routine.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

// Every period the shield goes up for flySpeed seconds: the hero takes no
// damage, and enemies whose contact with it begins are hit and pushed away.
class WeaponShield : public WeaponParent {
public:
    Collider* _mainCollider = nullptr;  // the trigger collider of the level object
    GameObject* _particle = nullptr;    // the shield's visual, shown while up

    void Init() override;
    void UpdateLogic() override;
    void Shoot() override;
    // Switched off mid-shot (the hero's death): the shot ends, so a revival starts clean.
    void OnDisabled() override;

private:
    Routine Stop();
};

}  // namespace wg
