/*
 * Assembles a skill's object in a fixed order: the effect child, the kind's own builder, then the
 * common fields copied from the content. Zone and ZoneLook are pieces for those builders to call,
 * and both hand back their piece switched off. `data.kind` must be set, since its name and builder
 * are used without a check.
 */
#include "game/skills/SkillPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"
#include "game/skills/SkillParent.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg::SkillPrefabs {

SkillParent* Make(GameObject& parent, const SkillData& data) {
    GameObject* object = parent.runtime().CreateObject("Skill " + data.kind->name, &parent);
    // Created before the builder runs, so it is child 0, where SkillParent::Effect looks for it.
    auto* effect = parent.runtime().CreateObject("Effect", object)->AddComponent<ParticleSystem>();
    effect->startColor = data.color;
    // 45% of the way to white: a channel of 0.2 becomes 0.56.
    effect->startColorAlt = glm::mix(data.color, glm::vec4(1.0f), 0.45f);
    effect->maxParticles = 400;
    SkillParent* skill = data.kind->build(*object, data);
    skill->reloadTime = data.reloadTime;
    skill->readyAtStart = data.readyAtStart;
    skill->image = data.image;
    skill->sound = data.sound;
    return skill;
}

SphereCollider* Zone(GameObject& skillObject, float radius) {
    auto* zone = skillObject.AddComponent<SphereCollider>(radius);
    zone->SetCenter({0.0f, 0.8f, 0.0f});
    zone->SetTrigger(true);
    zone->SetEnabled(false);
    return zone;
}

GameObject* ZoneLook(GameObject& skillObject, PrimitiveShape shape, const glm::vec3& at,
                     const glm::vec3& size, const glm::vec4& color) {
    // The colour's own alpha is dropped for a fixed 0.35.
    GameObject* look = WeaponPrefabs::Part(skillObject, "Zone", shape, at, size,
                                           WeaponPrefabs::Glow(glm::vec4(glm::vec3(color), 0.35f)));
    look->SetActive(false);
    return look;
}

}  // namespace wg::SkillPrefabs
