#pragma once

#include "engine/core/Routine.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

// A swing: once per period the level object's own trigger collider opens for
// 0.2 s and every enemy whose contact begins in that window takes one hit.
// Child 0 of the level object is the swing's visual, shown for 0.4 s.
class WeaponMelee : public WeaponParent {
public:
    Collider* _mainCollider = nullptr;  // the trigger collider of the level object

    void Init() override;
    void UpdateLogic() override;
    void Shoot() override;
    // Switched off mid-shot (the hero's death): the shot ends, so a revival starts clean.
    void OnDisabled() override;

private:
    Routine Stop();
};

}  // namespace wg
