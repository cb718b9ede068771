/*
 * Registers the "wizard" kind and runs its delayed blast. Build copies the record onto the
 * component and times the particles to match the wait. SkillEffect counts prePause down, giving up
 * if the hero goes down, then switches the volume on for a moment in which OnTriggerEnter strikes
 * the enemies it meets. Finish switches it off again through Undo.
 */
#include "game/skills/SkillWizard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/JsonNode.h"
#include "game/enemies/EnemyController.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"
#include "game/skills/SkillPrefabs.h"
#include "game/weapons/Modifiers.h"

namespace wg {

namespace {

struct Fields {
    float prePause, damage, hitForce, upForce, radius;
};

// Sparks gather at the press; the effect's big burst comes with the blast itself,
// prePause later, and runs out by itself.
SkillParent* Build(GameObject& skillObject, const SkillData& data) {
    // Throws if the record is of another type; only this kind's readFields makes a matching one.
    const auto& f = std::any_cast<const Fields&>(data.kindFields);
    auto* skill = skillObject.AddComponent<SkillWizard>();
    skill->prePause = f.prePause;
    skill->_damage = f.damage;
    skill->_hitForce = f.hitForce;
    skill->_upForce = f.upForce;
    skill->_collider = SkillPrefabs::Zone(skillObject, f.radius);
    skill->_blastLook = SkillPrefabs::ZoneLook(skillObject, PrimitiveShape::Sphere, {0.0f, 0.8f, 0.0f},
                                               glm::vec3(2.0f * f.radius), data.color);
    if (ParticleSystem* blast = skill->Effect()) {
        // Lasts one second past the second burst: a prePause of 0.5 gives 1.5 s, with the big
        // burst at 0.5 s.
        blast->duration = f.prePause + 1.0f;
        blast->bursts = {{0.0f, 25}, {f.prePause, 160}};
        blast->lifetime = {0.5f, 0.9f};
        // Scaled with the blast: a radius of 3 gives speeds from 3.6 to 7.2.
        blast->speed = {f.radius * 1.2f, f.radius * 2.4f};
        blast->size = {0.35f, 0.6f};
        blast->emitRadius = 0.5f;
        blast->upwardBias = 0.15f;
        blast->gravity = {0.0f, -2.0f, 0.0f};
        blast->drag = 2.5f;
        // Raised to the height of the zone's centre, so the sparks fly out from the middle of the
        // blast.
        skillObject.GetChild(0)->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    }
    return skill;
}

[[maybe_unused]] const bool kRegistered = SkillKinds::Add({
    .name = "wizard",
    .build = Build,
    .fields = {"prePause", "damage", "hitForce", "upForce", "radius"},
    .readFields = [](const JsonNode& node) -> std::any {
        return Fields{node.Field("prePause").Float(0.0f), node.Field("damage").Float(0.0f),
                      node.Field("hitForce").Float(0.0f), node.Field("upForce").Float(0.0f),
                      node.Field("radius").PositiveFloat()};
    },
});

// Waits below this are done: a prePause this short blasts at once.
constexpr float kDone = 0.01f;

}  // namespace

void SkillWizard::SetBlast(bool on) {
    if (_collider && _collider->enabled() != on) _collider->SetEnabled(on);
    if (_blastLook) _blastLook->SetActive(on);
}

Routine SkillWizard::SkillEffect() {
    float remaining = prePause;
    while (remaining > kDone) {
        if (HeroDown()) {
            // Begin has not run yet, so Finish would skip Undo; the effect has to be stopped here
            // directly.
            StopEffect();  // no blast comes, so neither does its burst
            co_return;
        }
        remaining -= Time::deltaTime();
        co_await NextFrame{};
    }
    Begin();
    SetBlast(true);
    PlaySound();
    // The current frame is paid for in advance, and the wait below comes before any test, so the
    // volume stays on until the next frame however long frames are. With frames of 0.2 s
    // `remaining` starts at -0.1, and the blast still gets its one frame.
    remaining = kBlastTime - Time::deltaTime();
    co_await NextFrame{};
    while (remaining > kDone) {
        remaining -= Time::deltaTime();
        co_await NextFrame{};
    }
    Finish();
}

void SkillWizard::OnTriggerEnter(Collider& other) {
    // A contact that arrives once the volume is off does no harm.
    if (!_collider || !_collider->enabled()) return;
    if (EnemyController* enemy = EnemyOf(other))
        enemy->GetHit(_hitForce * Modifiers::multiplHitForce, Modifiers::multiplHitForceUp * _upForce,
                      Modifiers::multiplDamage * _damage);
}

void SkillWizard::Undo() {
    SetBlast(false);
}

}  // namespace wg
