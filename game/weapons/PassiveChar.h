#pragma once

namespace wg {

// One row of a passive item's table: what taking that level adds, once.
struct PassiveChar {
    float addedHealth = 0.0f;          // health points on the hero's maximum
    float addedRegenerate = 0.0f;      // on the hero's regeneration
    float multiplDamage = 0.0f;        // percent on the damage multiplier of all weapons
    float multiplSpeed = 0.0f;         // percent by which the hero's speed grows
    float multiplHitForce = 0.0f;      // percent on the knock-back multiplier
    float multiplHitForceUp = 0.0f;    // percent on the upward-force multiplier
    float multiplRotation = 0.0f;      // percent on the orbiting weapons' turn
    float addedDefence = 0.0f;         // percentage points of the hero's defence
    float multiplyAttackSpeed = 0.0f;  // percent off the attack-speed multiplier
    float addedVamp = 0.0f;            // percentage points of life steal
    float addedCrit = 0.0f;            // percentage points of critical-hit chance
};

}  // namespace wg
