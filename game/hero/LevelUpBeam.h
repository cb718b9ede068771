#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wg {

class MeshRenderer;
class ParticleSystem;

// The light that rises round the hero when he gains a level: a translucent beam he
// stays visible through, a ring that spreads on the ground and sparks that drift up.
// It swells in as it is shown and then glows gently until it is hidden, in real time,
// so it lives on under the frozen choice of cards.
class LevelUpBeam : public Component {
public:
    static constexpr float kRise = 0.35f;   // seconds to swell in
    static constexpr float kSpread = 0.8f;  // seconds for the ring to spread
    static constexpr float kBeamAlpha = 0.32f;

    // The beam and its parts under `effect` (hidden), with their looks.
    static LevelUpBeam* Build(GameObject& effect);

    // Opacity of the beam now, 0 to kBeamAlpha.
    float beamAlpha() const;

    void OnEnabled() override;
    void OnFrame() override;

private:
    void Show();

    MeshRenderer* _beam = nullptr;
    MeshRenderer* _core = nullptr;
    MeshRenderer* _ring = nullptr;
    ParticleSystem* _sparks = nullptr;
    float _clock = 0.0f;
};

}  // namespace wg
