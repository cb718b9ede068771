#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/SceneRenderer.h"

namespace wg {

// A particle effect at its object's position: bursts at times after Play, continuous
// emission at a rate, each particle flying from the emitter with its own lifetime,
// speed, size and colour, drawn as soft camera-facing discs in one instanced call for
// every effect in the scene. Particles live in the world: moving the effect after Play
// leaves the ones already out behind, as sparks should.
class ParticleSystem : public Component, public RenderContributor {
public:
    struct Burst {
        float time = 0.0f;  // seconds after Play
        int count = 10;
    };
    struct Range {
        float min = 1.0f, max = 1.0f;
    };

    float duration = 1.0f;      // of one emission cycle
    bool loop = false;          // cycles again after duration while playing
    float rateOverTime = 0.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    Range lifetime{0.4f, 0.8f};
    Range speed{2.0f, 5.0f};
    Range size{0.2f, 0.4f};
    float endSizeFactor = 0.2f;  // size at the end of life, times the start size
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorAlt{1.0f};               // each particle picks between the two
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // multiplies the colour by the end of life
    glm::vec3 gravity{0.0f, -6.0f, 0.0f};
    float drag = 1.5f;        // per second
    float emitRadius = 0.2f;  // particles start inside this sphere
    float upwardBias = 0.5f;  // 0 flies in every direction, 1 straight up
    bool glow = true;         // unlit, bright over dark ground
    int maxParticles = 256;
    bool playOnEnable = false;
    std::uint32_t seed = 0;  // 0: a fresh one per effect

    void Play();
    // Stops emitting; particles already out finish their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear();
    // Sends count particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return _playing; }
    // Playing or still showing particles.
    bool isAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    // Advances the simulation by dt seconds; OnFrame calls it with the frame's game time.
    void Simulate(float dt);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Contribute(DrawList& list, const CameraView& camera) override;

private:
    struct Particle {
        glm::vec3 position{0.0f}, velocity{0.0f};
        float age = 0.0f, lifetime = 1.0f, size = 1.0f;
        glm::vec4 color{1.0f};
    };
    float Random01();
    float Pick(const Range& r) { return r.min + (r.max - r.min) * Random01(); }
    void Spawn();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0.0f;       // since Play, within the cycle
    float _rateCarry = 0.0f;  // fractional particles owed by the rate
    std::size_t _nextBurst = 0;
    std::uint32_t _state = 0;
};

}  // namespace wg
