#pragma once

#include "engine/core/Component.h"

namespace wg {

class ParticleSystem;
class Transform;

// The scene's one death burst, moved to whichever enemy died last.
class DeathEffect : public Component {
public:
    static DeathEffect* Instance;
    // The first particle effect among its children.
    ParticleSystem* particleSystem = nullptr;
    // How often it has been played.
    int playCount = 0;

    void OnFirstActive() override;
    void OnDestroyed() override;
    void Play(Transform& aim);
};

}  // namespace wg
