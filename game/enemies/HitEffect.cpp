#include "game/enemies/HitEffect.h"

#include "engine/core/GameObject.h"

namespace wg {

HitEffect* HitEffect::Instance = nullptr;

void HitEffect::OnFirstActive() { Instance = this; }

void HitEffect::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void HitEffect::Play(Transform& aim) {
    transform().SetPosition(aim.position());
    ++playCount;
}

}  // namespace wg
