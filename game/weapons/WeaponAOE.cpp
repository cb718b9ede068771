#include "game/weapons/WeaponAOE.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/content/JsonNode.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/ParentConstraint.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

constexpr float kHitWindow = 0.2f;
constexpr glm::vec4 kColor = Rgb(0xFF8A1F);
constexpr float kRockHeight = 9.0f;

struct StrikeFields {
    float effectDuration = 2.0f;
    std::int32_t numStrikes = 3;
};

// The zone, and as child 0 the mark: a see-through burning disc with a glowing
// rim, a rock that falls onto it before the first pulse, a bright core that
// flashes with each pulse, and the sparks of the pulses.
void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* strike = levelObject.AddComponent<WeaponAOE>();
    WeaponPrefabs::ApplyLevelValues(*strike, type, level);
    const WeaponLevelData& values = WeaponPrefabs::LevelValues(type, level);
    const auto fields = WeaponPrefabs::KindFields<StrikeFields>(values.kindFields);
    strike->effectDuration = fields.effectDuration;
    strike->numStrikes = fields.numStrikes;
    const float r = values.reach;
    strike->_mainCollider = WeaponPrefabs::HitZone(levelObject, r);
    GameObject* mark = levelObject.runtime().CreateObject("StrikeMark", &levelObject);
    WeaponPrefabs::Disc(*mark, "Scorch", r, 0.03f, Rgb(0xFF5A00, 0.6f));
    WeaponPrefabs::Ring(*mark, "Rim", r, 0.06f, kColor, 24);
    strike->_flash = WeaponPrefabs::Disc(*mark, "Flash", r * 0.85f, 0.08f, Rgb(0xFFE08A, 0.85f));
    strike->_flash->SetActive(false);
    Material rock;
    rock.color = Rgb(0x7A3B1E);
    rock.emissive = glm::vec3(0.5f, 0.18f, 0.0f);
    strike->_rock = WeaponPrefabs::Part(*mark, "Rock", PrimitiveShape::Sphere, {0.0f, kRockHeight, 0.0f},
                                        glm::vec3(0.9f), rock);
    strike->_sparks = WeaponPrefabs::Sparks(*mark, "Sparks", kColor, 16);
    strike->_sparks->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    strike->_sparks->emitRadius = r * 0.6f;
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({
    .name = "area",
    .build = Build,
    .fields = {"effectDuration", "numStrikes"},
    .readFields = [](const JsonNode& level) -> std::any {
        return StrikeFields{level.Field("effectDuration").PositiveFloat(),
                            level.Field("numStrikes").Int(1, 20)};
    },
});

// 1 to 9 whole units, either way.
float Offset() {
    const int units = Random::Range(1, 10);
    return static_cast<float>(Random::Range(0, 2) == 0 ? -units : units);
}

}  // namespace

bool WeaponAOE::PulseOn(float t, float duration, int strikes) {
    if (strikes <= 0 || t < 0.0f) return false;
    const float half = duration * 0.75f / (2.0f * static_cast<float>(strikes));
    const float halves = std::floor(t / half);
    return halves < 2.0f * static_cast<float>(strikes) && std::fmod(halves, 2.0f) == 1.0f;
}

void WeaponAOE::Init() {
    WeaponParent::Init();
    if (_mainCollider) _mainCollider->SetEnabled(false);
    // The strike stays where it is put: the weapon no longer follows the hero.
    if (auto* follow = GetComponentInParent<ParentConstraint>()) follow->SetEnabled(false);
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
}

void WeaponAOE::UpdateLogic() {
    if (effectInProgress) Effect();
    elapsedTime += Time::deltaTime();
    const float period = EffectivePeriod();
    if (elapsedTime - kHitWindow > period) {
        // The zone belongs to the pulses of a strike still running.
        if (_mainCollider && !effectInProgress) _mainCollider->SetEnabled(false);
        elapsedTime = 0.0f;
    } else if (elapsedTime > period && _mainCollider && !_mainCollider->enabled() && !effectInProgress) {
        effectInProgress = true;
        Shoot();
    }
}

void WeaponAOE::Shoot() {
    WeaponParent::Shoot();
    const float dx = Offset();
    const float dz = Offset();
    // On the ground the hero stands on: he drops into the battle from above, and a
    // weapon taken then would otherwise strike in the air.
    const glm::vec3 centre = player ? player->transform().position() : transform().position();
    const glm::vec3 at(centre.x + dx, centre.y, centre.z + dz);
    transform().SetPosition(at);
    Log::Info("Strike at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
              std::to_string(at.z));
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(true);
    if (_rock) {
        _rock->SetActive(true);
        _rock->transform().SetLocalPosition({0.0f, kRockHeight, 0.0f});
    }
    effectInProgress = true;
    _strikeTime = 0.0f;
}

void WeaponAOE::Effect() {
    _strikeTime += Time::deltaTime();
    const bool on = PulseOn(_strikeTime, effectDuration, numStrikes);
    if (_mainCollider && on != _mainCollider->enabled()) {
        _mainCollider->SetEnabled(on);
        if (on && _sparks) _sparks->Play();
    }
    if (_flash) _flash->SetActive(on);
    // The rock falls during the first off half and is gone with the first pulse.
    if (_rock) {
        const float half = effectDuration * 0.75f / (2.0f * static_cast<float>(std::max(numStrikes, 1)));
        const float fall = std::clamp(1.0f - _strikeTime / half, 0.0f, 1.0f);
        _rock->SetActive(fall > 0.0f);
        _rock->transform().SetLocalPosition({0.0f, kRockHeight * fall, 0.0f});
    }
    // A hair of slack: the step sizes add up to the duration only roughly.
    if (_strikeTime >= effectDuration - 1e-4f) EndStrike();
}

void WeaponAOE::EndStrike() {
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_flash) _flash->SetActive(false);
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
    effectInProgress = false;
    _strikeTime = 0.0f;
}

void WeaponAOE::OnDisabled() {
    WeaponParent::OnDisabled();
    EndStrike();
}

}  // namespace wg
