#pragma once

#include "game/weapons/WeaponRotate.h"

namespace wg {

// Swords that circle the hero as WeaponRotate's blades do, but cut without
// pushing: a sword's contact deals the damage alone.
class WeaponRotateSwords : public WeaponRotate {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wg
