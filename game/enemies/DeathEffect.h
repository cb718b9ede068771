#pragma once

#include "engine/core/Component.h"

namespace wg {

class ParticleSystem;
class Transform;

// The scene's one death burst, moved to whichever enemy died last.
class DeathEffect : public Component {
public:
    static DeathEffect* Instance;
    ParticleSystem* particleSystem = nullptr;

    void OnFirstActive() override;
    void OnDestroyed() override;
    void Play(Transform& aim);
};

}  // namespace wg
