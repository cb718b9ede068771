#pragma once

#include "engine/core/Component.h"

namespace wg {

// A one-shot visual effect on a scene object (pickup sparkles, footstep
// dust). Playing restarts it; it runs for `duration` seconds of game time.
class EffectPlayer : public Component {
public:
    float duration = 0.5f;

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return _playing; }
    int playCount() const { return _plays; }
    // Seconds since the last Play, while playing.
    float age() const { return _age; }

    void OnFrame() override;

private:
    bool _playing = false;
    int _plays = 0;
    float _age = 0.0f;
};

}  // namespace wg
