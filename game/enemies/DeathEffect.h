#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wg {

class ParticleSystem;
class Transform;

// The scene's one death burst, moved to whichever enemy died last: a puff in the
// enemy's own colour and the other effects among its children (sparks, a ring).
class DeathEffect : public Component {
public:
    static DeathEffect* Instance;
    // The first particle effect among its children: the puff.
    ParticleSystem* particleSystem = nullptr;
    // How often it has been played.
    int playCount = 0;

    void OnFirstActive() override;
    void OnDestroyed() override;
    void Play(Transform& aim);

private:
    std::vector<ParticleSystem*> _effects;  // every one among its children
};

}  // namespace wg
