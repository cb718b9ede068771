/*
 * Moves one shared particle burst to a struck target and replays it, reached through a static
 * pointer.
 */
#include "game/enemies/HitEffect.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace wg {

HitEffect* HitEffect::Instance = nullptr;

void HitEffect::OnFirstActive() {
    Instance = this;
    particleSystem = GetComponentInChildren<ParticleSystem>();
}

void HitEffect::OnDestroyed() {
    // Another instance may have taken the pointer since, so only its current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void HitEffect::Play(Transform& aim) {
    transform().SetPosition(aim.position());
    if (particleSystem) particleSystem->Play();
    ++playCount;
}

}  // namespace wg
