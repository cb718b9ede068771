/*
 * Passes trigger contacts up to the weapon found among its parents; without one they are dropped.
 */
#include "game/weapons/AxeCollider.h"

#include "game/weapons/WeaponParent.h"

namespace wg {

void AxeCollider::OnFirstActive() {
    weaponParent = GetComponentInParent<WeaponParent>();
}

void AxeCollider::OnTriggerEnter(Collider& other) {
    if (weaponParent) weaponParent->OnTriggerEnter(other);
}

}  // namespace wg
