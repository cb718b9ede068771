#pragma once

#include <cstdint>

#include "game/weapons/WeaponParent.h"

namespace wg {

class ParticleSystem;

// An area strike: once per cycle (the period plus 0.2 s) a zone drops 1 to 9
// units from the hero on each axis and pulses `numStrikes` times over the first
// three quarters of `effectDuration`; each pulse hits what is inside it. Child 0
// of the level object is the strike's mark, shown from the start of a strike to
// its end. The strike stays where it fell while the hero walks on.
class WeaponAOE : public WeaponParent {
public:
    Collider* _mainCollider = nullptr;  // the zone, on only during a pulse
    float effectDuration = 2.0f;        // seconds from the first pulse to the strike's end
    std::int32_t numStrikes = 3;
    bool effectInProgress = false;      // a strike is running: no new one starts
    GameObject* _flash = nullptr;       // under the mark: shown while the zone is on
    GameObject* _rock = nullptr;        // under the mark: falls onto it before the first pulse
    ParticleSystem* _sparks = nullptr;  // sent out at each pulse

    void Init() override;
    void UpdateLogic() override;
    void Shoot() override;
    // Switched off mid-strike (the hero's death, the next level): the strike ends,
    // so the weapon strikes again when it is on again.
    void OnDisabled() override;

    // Whether a strike of `duration` with `strikes` pulses has its zone on `t`
    // seconds after it started: each pulse is an off half and an on half of
    // duration x 0.75 / strikes, then the last quarter is the mark alone.
    static bool PulseOn(float t, float duration, int strikes);
    // Seconds into the strike running now.
    float strikeTime() const { return _strikeTime; }

private:
    // One step of the running strike.
    void Effect();
    void EndStrike();

    float _strikeTime = 0.0f;
};

}  // namespace wg
