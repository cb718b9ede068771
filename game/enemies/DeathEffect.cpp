#include "game/enemies/DeathEffect.h"

namespace wg {

DeathEffect* DeathEffect::Instance = nullptr;

void DeathEffect::OnFirstActive() { Instance = this; }
void DeathEffect::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}
void DeathEffect::Play(Transform&) {}

}  // namespace wg
