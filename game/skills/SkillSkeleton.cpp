/*
 * Registers the "skeleton" kind and runs its pulsing zone. The reader packs the kind's fields into
 * a Fields record, which Build copies onto the component while setting up the zone, its look and
 * the particles. During a use SkillEffect heals the hero and switches the zone on and off, and
 * OnTriggerEnter deals the damage.
 */
#include "game/skills/SkillSkeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/JsonNode.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerMoveController.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"
#include "game/skills/SkillPrefabs.h"
#include "game/weapons/Modifiers.h"

namespace wg {

namespace {

struct Fields {
    float duration, damage, radius, healPerSecond;
};

// The zone's disc on the ground, and bone-white sparks thrown up from its rim with each pulse.
SkillParent* Build(GameObject& skillObject, const SkillData& data) {
    // The cast throws if `kindFields` holds another type, so the record has to come from this
    // kind's own readFields.
    const auto& f = std::any_cast<const Fields&>(data.kindFields);
    auto* skill = skillObject.AddComponent<SkillSkeleton>();
    skill->duration = f.duration;
    skill->_damage = f.damage;
    skill->healPerSecond = f.healPerSecond;
    skill->_collider = SkillPrefabs::Zone(skillObject, f.radius);
    skill->_zoneLook = SkillPrefabs::ZoneLook(skillObject, PrimitiveShape::Cylinder, {0.0f, 0.05f, 0.0f},
                                              {2.0f * f.radius, 0.05f, 2.0f * f.radius}, data.color);
    if (ParticleSystem* pulse = skill->Effect()) {
        // Looping once a second keeps the sparks to the same rhythm as the zone; a looping effect
        // does not run out, which is why Undo stops it.
        pulse->loop = true;
        pulse->duration = 1.0f;
        pulse->bursts = {{0.0f, 70}};
        pulse->lifetime = {0.4f, 0.7f};
        pulse->speed = {2.0f, 4.0f};
        pulse->size = {0.3f, 0.5f};
        pulse->emitRadius = f.radius * 0.9f;
        pulse->upwardBias = 0.9f;
        pulse->gravity = {0.0f, -4.0f, 0.0f};
    }
    return skill;
}

[[maybe_unused]] const bool kRegistered = SkillKinds::Add({
    .name = "skeleton",
    .build = Build,
    .fields = {"duration", "damage", "radius", "healPerSecond"},
    .readFields = [](const JsonNode& node) -> std::any {
        return Fields{node.Field("duration").PositiveFloat(), node.Field("damage").Float(0.0f),
                      node.Field("radius").PositiveFloat(), node.Field("healPerSecond").Float(0.0f)};
    },
});

}  // namespace

void SkillSkeleton::SetZone(bool on) {
    // SkillEffect calls this every frame, so the collider is touched only when its state really
    // changes.
    if (_collider && _collider->enabled() != on) _collider->SetEnabled(on);
    if (_zoneLook) _zoneLook->SetActive(on);
}

Routine SkillSkeleton::SkillEffect() {
    PlaySound();
    // Leaving before Begin means there is nothing to undo.
    if (Hero() == nullptr) co_return;
    Begin();
    SetZone(true);
    float elapsed = 0.0f;
    // HeroDown also covers a missing hero, so Hero() can be used unchecked in the body; it is
    // asked again after each wait.
    while (elapsed < duration && !HeroDown()) {
        const float dt = Time::deltaTime();
        // The last frame heals only for the time left: at 3.9 s of 4, a frame of 0.25 s counts as
        // 0.1 s.
        Hero()->Heal(healPerSecond * std::min(dt, duration - elapsed));
        // Counted before the zone is set: at 0.4 s it is on, at 0.7 s off, at 1.1 s on again.
        elapsed += dt;
        // Switched on again, the zone meets the enemies in it anew: one hit each a second.
        SetZone(elapsed < duration && std::fmod(elapsed, 1.0f) <= 0.5f);
        co_await NextFrame{};
    }
    Finish();
}

void SkillSkeleton::OnTriggerEnter(Collider& other) {
    if (!_collider || !_collider->enabled()) return;
    if (EnemyController* enemy = EnemyOf(other))
        enemy->GetHit(Modifiers::multiplHitForce, Modifiers::multiplHitForceUp,
                      Modifiers::multiplDamage * _damage);
}

void SkillSkeleton::Undo() {
    SetZone(false);
    StopEffect();
}

}  // namespace wg
