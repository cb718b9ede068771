#pragma once

#include "engine/core/Component.h"

namespace wg {

class ParticleSystem;
class Transform;

// The scene's one hit burst, moved to whichever enemy was hit last.
class HitEffect : public Component {
public:
    static HitEffect* Instance;
    ParticleSystem* particleSystem = nullptr;

    void OnFirstActive() override;
    void OnDestroyed() override;
    void Play(Transform& aim);
};

}  // namespace wg
