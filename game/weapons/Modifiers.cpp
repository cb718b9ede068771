/*
 * Sets all five shared multipliers to 1, which leaves values unchanged.
 */
#include "game/weapons/Modifiers.h"

namespace wg {

void Modifiers::Reset() {
    multiplDamage = 1.0f;
    multiplHitForce = 1.0f;
    multiplHitForceUp = 1.0f;
    multiplRotation = 1.0f;
    multiplAttackSpeed = 1.0f;
}

}  // namespace wg
