/*
 * Spawns, moves and draws the particles of one effect. OnFrame hands the frame's time to Simulate,
 * which first ages what is already out, then walks the emission cycle and sends due bursts and the
 * rate's share through Emit to Spawn. Contribute turns each live particle into one quad for the
 * renderer. Bursts must be in time order, because _nextBurst only moves forward within a cycle;
 * Play sorts them again in case they were changed after creation.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {

void ParticleSystem::OnCreated() {
    static std::uint32_t counter = 0x9E3779B9u;
    counter = counter * 1664525u + 1013904223u;
    _state = seed ? seed : counter;
    // Xorshift can't leave zero: Random01 would return 0 forever, and the loop in Spawn would
    // never find a point inside the sphere.
    if (_state == 0) _state = 1;
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::OnEnabled() {
    runtime().system<SceneRenderer>().Register(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    runtime().system<SceneRenderer>().Unregister(*this);
    _playing = false;
    _particles.clear();
}

float ParticleSystem::Random01() {
    // xorshift32: each effect has its own stream, so effects never disturb the game's.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    _playing = true;
    _time = 0.0f;
    _rateCarry = 0.0f;
    _nextBurst = 0;
    // Bursts at time 0 go out at once, so an effect moved and played in one frame shows
    // where it was played.
    while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= 0.0f) Emit(bursts[_nextBurst++].count);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // What exceeds maxParticles is dropped, not queued: with 250 out and a limit of 256, a burst
    // of 10 sends 6.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Particle p;
    // A direction in the unit sphere, pulled up by the bias.
    glm::vec3 d;
    // Points outside the sphere are drawn again, since a cube's corners would favour diagonals,
    // and so are points too near the centre to normalize.
    do {
        d = glm::vec3(Random01(), Random01(), Random01()) * 2.0f - 1.0f;
    } while (glm::dot(d, d) > 1.0f || glm::dot(d, d) < 1e-6f);
    d = glm::normalize(d);
    // The small share of d keeps the sum from vanishing: with d straight down and a bias of 0.5,
    // the mix alone is zero and has no direction.
    d = glm::normalize(glm::mix(d, glm::vec3(0, 1, 0), std::clamp(upwardBias, 0.0f, 1.0f)) + d * 1e-3f);
    p.position = transform().position() + d * emitRadius * Random01();
    p.velocity = d * Pick(speed);
    // The floor keeps the division by lifetime in Contribute valid.
    p.lifetime = std::max(Pick(lifetime), 1e-3f);
    p.size = Pick(size);
    p.color = glm::mix(startColor, startColorAlt, Random01());
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is out; the dead leave by swap-and-pop.
    const float keep = std::exp(-drag * dt);
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _particles.back();
            _particles.pop_back();
            // The index stays put, because the particle just moved in from the back has not been
            // aged in this step.
            continue;
        }
        p.velocity = p.velocity * keep + gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!_playing) return;

    // A step that crosses the end of a cycle is split there: with duration 1, _time 0.9 and dt
    // 0.3, a looping effect runs 0.1, starts over, then runs 0.2.
    float remaining = dt;
    while (remaining > 0.0f && _playing) {
        const float step = std::min(remaining, std::max(duration - _time, 0.0f));
        const float end = _time + step;
        while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= end) Emit(bursts[_nextBurst++].count);
        _rateCarry += rateOverTime * step;
        // At 10 particles per second and steps of 0.25 s, 2.5 are owed: 2 go out and 0.5 is
        // carried, so the next step sends 3.
        const int whole = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(whole);
        Emit(whole);
        _time = end;
        remaining -= step;
        if (_time >= duration) {
            if (!loop) {
                _playing = false;
                break;
            }
            _time = 0.0f;
            _nextBurst = 0;
            while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= 0.0f)
                Emit(bursts[_nextBurst++].count);
            if (duration <= 0.0f) break;  // a zero-length loop would never end the frame
        }
    }
}

void ParticleSystem::OnFrame() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Contribute(DrawList& list, const CameraView& camera) {
    if (_particles.empty()) return;
    const MeshData& quad = *PrimitiveMeshes::Shared(PrimitiveShape::Quad);
    // The view's rows are the camera's axes in the world: quads turn to face it.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    const glm::vec3 facing(camera.view[0][2], camera.view[1][2], camera.view[2][2]);
    for (const Particle& p : _particles) {
        // Simulate removes a particle once its age reaches its lifetime, so u stays below 1. At u
        // = 0.5 an endSizeFactor of 0.2 gives 0.6 of the starting size.
        const float u = p.age / p.lifetime;
        const float s = p.size * glm::mix(1.0f, endSizeFactor, u);
        InstanceData instance;
        instance.model = glm::mat4(glm::vec4(right * s, 0.0f), glm::vec4(up * s, 0.0f),
                                   glm::vec4(-facing * s, 0.0f), glm::vec4(p.position, 1.0f));
        instance.color = p.color * glm::mix(glm::vec4(1.0f), endColor, u);
        instance.emissive = glm::vec4(0.0f, 0.0f, 0.0f, glow ? 1.0f : 0.0f);
        list.Add(RenderPass::Particle, quad, instance);
    }
}

}  // namespace wg
