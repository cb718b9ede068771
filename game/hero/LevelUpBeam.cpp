/*
 * Builds and animates the level-up glow from three unlit translucent cylinders and a looping spark
 * system. Build makes the parts, keeps pointers to them and leaves the effect inactive. Enabling
 * sets _clock to zero, OnFrame adds unscaled time to it, and Show derives sizes, heights and
 * opacities from that clock, so activating the object again replays the rise.
 */
#include "game/hero/LevelUpBeam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace wg {

namespace {

constexpr float kBeamHeight = 7.0f;
constexpr float kBeamWidth = 1.9f;
constexpr float kRingWidth = 3.0f;
const glm::vec4 kGold = Rgb(0xFFE27A);

MeshRenderer* Glow(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec4& color) {
    GameObject* part = parent.runtime().CreateObject(name, &parent);
    Material look{color};
    look.emissive = glm::vec3(color) * 0.6f;
    look.unlit = true;
    look.transparent = true;
    return part->AddComponent<MeshRenderer>(shape, look);
}

}  // namespace

LevelUpBeam* LevelUpBeam::Build(GameObject& effect) {
    auto* beam = effect.AddComponent<LevelUpBeam>();
    beam->_beam = Glow(effect, "Beam", PrimitiveShape::Cylinder, Rgb(0xFFD45C, kBeamAlpha));
    beam->_core = Glow(effect, "Core", PrimitiveShape::Cylinder, Rgb(0xFFF0B8, kBeamAlpha));
    beam->_ring = Glow(effect, "Ring", PrimitiveShape::Cylinder, Rgb(0xFFD54A, 0.7f));
    beam->_ring->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});

    auto* sparks = effect.runtime().CreateObject("Sparks", &effect)->AddComponent<ParticleSystem>();
    sparks->loop = true;
    sparks->playOnEnable = true;
    sparks->duration = 1.0f;
    sparks->rateOverTime = 26.0f;
    sparks->bursts = {{0.0f, 18}};
    sparks->lifetime = {0.6f, 1.2f};
    sparks->speed = {1.5f, 3.5f};
    sparks->size = {0.12f, 0.24f};
    sparks->emitRadius = 0.9f;
    sparks->upwardBias = 0.95f;
    sparks->gravity = {0.0f, 1.5f, 0.0f};
    sparks->startColor = kGold;
    sparks->startColorAlt = Rgb(0xFFFFFF);
    beam->_sparks = sparks;
    // Hidden last, once the parts exist: the next activation runs OnEnabled, which starts the rise
    // from zero.
    effect.SetActive(false);
    return beam;
}

float LevelUpBeam::beamAlpha() const {
    return _beam ? _beam->material.color.w : 0.0f;
}

void LevelUpBeam::OnEnabled() {
    _clock = 0.0f;
    Show();
}

void LevelUpBeam::OnFrame() {
    _clock += Time::unscaledDeltaTime();
    Show();
}

void LevelUpBeam::Show() {
    const float rise = std::clamp(_clock / kRise, 0.0f, 1.0f);
    // Ease-out, fast at first and slowing to a stop. At 0.175 s rise is 0.5 and swell 0.75, so the
    // beam is 5.25 high at opacity 0.24.
    const float swell = 1.0f - (1.0f - rise) * (1.0f - rise);
    // After the swell a slow breath, so a beam left under the cards is not a still pillar.
    const float breath = 0.85f + 0.15f * stable::Sin(_clock * 5.0f);
    // Breath joins once the swell is done. At 0.35 s the sine's angle is 1.75, near its peak, so
    // breath starts close to 1 and the switch hardly shows; later the opacity drifts between 0.224
    // and 0.32.
    const float alpha = kBeamAlpha * swell * (rise < 1.0f ? 1.0f : breath);
    if (_beam) {
        _beam->transform().SetLocalScale(
            {kBeamWidth * (0.6f + 0.4f * swell), kBeamHeight * swell, kBeamWidth * (0.6f + 0.4f * swell)});
        // The centre goes up by half the height, so the foot stays at the effect's origin while
        // the beam grows.
        _beam->transform().SetLocalPosition({0.0f, kBeamHeight * swell * 0.5f, 0.0f});
        _beam->material.color.w = alpha;
    }
    if (_core) {
        _core->transform().SetLocalScale(
            {kBeamWidth * 0.45f, kBeamHeight * 1.05f * swell, kBeamWidth * 0.45f});
        _core->transform().SetLocalPosition({0.0f, kBeamHeight * 1.05f * swell * 0.5f, 0.0f});
        _core->material.color.w = alpha * 0.8f;
    }
    if (_ring) {
        const float spread = std::clamp(_clock / kSpread, 0.0f, 1.0f);
        // Grows from 0.3 to 1.2 times kRingWidth, that is 0.9 to 3.6, then holds that width at
        // opacity 0.18.
        const float width = kRingWidth * (0.3f + 0.9f * (1.0f - (1.0f - spread) * (1.0f - spread)));
        _ring->transform().SetLocalScale({width, 0.04f, width});
        _ring->material.color.w = 0.7f * (1.0f - spread) + 0.18f * spread;
    }
}

}  // namespace wg
