/*
 * Moves one shared set of particle effects to a fallen enemy and plays them all. Colours are set
 * before playing, and a body without an EnemyModel leaves them as they were.
 */
#include "game/enemies/DeathEffect.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/enemies/EnemyModel.h"

namespace wg {

DeathEffect* DeathEffect::Instance = nullptr;

void DeathEffect::OnFirstActive() {
    Instance = this;
    particleSystem = GetComponentInChildren<ParticleSystem>();
    _effects = gameObject().GetComponentsInChildren<ParticleSystem>();
}

void DeathEffect::OnDestroyed() {
    // A newer instance keeps its place when an older one goes.
    if (Instance == this) Instance = nullptr;
}

void DeathEffect::Play(Transform& aim) {
    transform().SetPosition(aim.position());
    // The puff takes the fallen enemy's colour, so each kind bursts in its own.
    if (const auto* model = aim.gameObject().GetComponent<EnemyModel>(); model && particleSystem) {
        const glm::vec4 tint = model->tint();
        // A channel of 0.4 becomes 0.55 here, a quarter of the way to white, and 0.28 in the
        // darker alternative.
        particleSystem->startColor = glm::vec4(glm::mix(glm::vec3(tint), glm::vec3(1.0f), 0.25f), 1.0f);
        particleSystem->startColorAlt = glm::vec4(glm::vec3(tint) * 0.7f, 1.0f);
    }
    for (ParticleSystem* effect : _effects) effect->Play();
    ++playCount;
}

}  // namespace wg
