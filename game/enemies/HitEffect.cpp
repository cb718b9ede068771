#include "game/enemies/HitEffect.h"

namespace wg {

HitEffect* HitEffect::Instance = nullptr;

void HitEffect::OnFirstActive() { Instance = this; }
void HitEffect::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}
void HitEffect::Play(Transform&) {}

}  // namespace wg
