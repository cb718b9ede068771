/*
 * Plays the step sound, and the particle effect when one is set.
 */
#include "game/hero/StepScript.h"

#include "engine/particles/ParticleSystem.h"
#include "game/hero/HeroSounds.h"

namespace wg {

void StepScript::Step() {
    HeroSounds::Play(HeroSound::Step);
    if (_effect) _effect->Play();
}

}  // namespace wg
