#include "game/enemies/DeathEffect.h"

#include "engine/core/GameObject.h"

namespace wg {

DeathEffect* DeathEffect::Instance = nullptr;

void DeathEffect::OnFirstActive() { Instance = this; }

void DeathEffect::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void DeathEffect::Play(Transform& aim) {
    transform().SetPosition(aim.position());
    ++playCount;
}

}  // namespace wg
