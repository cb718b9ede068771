#pragma once

#include "engine/core/Component.h"

namespace wg {

class ParticleSystem;
class Transform;

// The scene's one hit burst, moved to whichever enemy was hit last.
class HitEffect : public Component {
public:
    static HitEffect* Instance;
    // The first particle effect among its children.
    ParticleSystem* particleSystem = nullptr;
    // How often it has been played.
    int playCount = 0;

    void OnFirstActive() override;
    void OnDestroyed() override;
    void Play(Transform& aim);
};

}  // namespace wg
