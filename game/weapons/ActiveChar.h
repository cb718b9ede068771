#pragma once

namespace wg {

// One row of a weapon's level table. Every value is added to the level
// object's own scene value when the level is set up.
struct ActiveChar {
    float damage = 0.0f;
    float frequency = 0.0f;      // seconds added to the period (larger is slower)
    float rotationSpeed = 0.0f;  // orbiting weapons
    float slowEffect = 0.0f;     // aura
    float flySpeed = 0.0f;       // chakram impulse; the shield's time up
};

}  // namespace wg
