#include "game/enemies/DeathEffect.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace wg {

DeathEffect* DeathEffect::Instance = nullptr;

void DeathEffect::OnFirstActive() {
    Instance = this;
    particleSystem = GetComponentInChildren<ParticleSystem>();
}

void DeathEffect::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void DeathEffect::Play(Transform& aim) {
    transform().SetPosition(aim.position());
    if (particleSystem) particleSystem->Play();
    ++playCount;
}

}  // namespace wg
