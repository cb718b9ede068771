#pragma once

namespace wg {

// Process-wide weapon multipliers. Passive items are the only writers; every
// weapon reads them at the moment of use, so a change reaches all weapons at once.
class Modifiers {
public:
    static inline float multiplDamage = 1.0f;
    static inline float multiplHitForce = 1.0f;
    static inline float multiplHitForceUp = 1.0f;
    static inline float multiplRotation = 1.0f;
    static inline float multiplAttackSpeed = 1.0f;

    // Attack-speed bonuses take the multiplier down to this and no further.
    static constexpr float kLeastAttackSpeed = 0.25f;

    // Back to neutral. A battle starts from here, so passives taken in one
    // battle do not make every later battle of the run stronger.
    static void Reset();
};

}  // namespace wg
