/*
 * Enlarges the hero and shortens his weapon's attack period for a set time. At static
 * initialization the kind is added to SkillKinds, pairing a reader of the three values with a
 * builder that puts them on a component. SkillEffect saves the old scale and period before
 * changing them, and Undo writes those saved values back. Both work through the stored references,
 * so the restoring reaches the same objects that were changed.
 */
#include "game/skills/SkillBarb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/content/JsonNode.h"
#include "game/hero/PlayerMoveController.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

namespace {

struct Fields {
    float duration, sizeFactor, attackRateFactor;
};

// A roar of embers at the start, then sparks rising off him while the rage lasts.
SkillParent* Build(GameObject& skillObject, const SkillData& data) {
    const auto& f = std::any_cast<const Fields&>(data.kindFields);
    auto* skill = skillObject.AddComponent<SkillBarb>();
    skill->duration = f.duration;
    skill->sizeFactor = f.sizeFactor;
    skill->attackRateFactor = f.attackRateFactor;
    if (ParticleSystem* embers = skill->Effect()) {
        embers->loop = true;
        embers->duration = 1.0f;
        embers->bursts = {{0.0f, 60}};
        embers->rateOverTime = 40.0f;
        embers->lifetime = {0.5f, 1.0f};
        embers->speed = {2.0f, 5.0f};
        embers->size = {0.25f, 0.5f};
        embers->emitRadius = 0.8f;
        embers->upwardBias = 0.7f;
        embers->gravity = {0.0f, 1.0f, 0.0f};
        skillObject.GetChild(0)->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    }
    return skill;
}

[[maybe_unused]] const bool kRegistered = SkillKinds::Add({
    .name = "barbarian",
    .build = Build,
    .fields = {"duration", "sizeFactor", "attackRateFactor"},
    .readFields = [](const JsonNode& node) -> std::any {
        // The rate factor must be above zero because the weapon's period is divided by it.
        return Fields{node.Field("duration").PositiveFloat(), node.Field("sizeFactor").PositiveFloat(),
                      node.Field("attackRateFactor").PositiveFloat()};
    },
});

}  // namespace

Routine SkillBarb::SkillEffect() {
    PlaySound();
    PlayerMoveController* hero = Hero();
    if (hero == nullptr) co_return;
    Begin();
    _grown = &hero->gameObject();
    // The scale has to be saved before the next line overwrites it, as Undo restores this value
    // instead of dividing by sizeFactor.
    _scaleBefore = hero->transform().localScale();
    hero->transform().SetLocalScale(_scaleBefore * sizeFactor);
    _weapon = hero->weaponParent;
    if (WeaponParent* weapon = _weapon.get()) {
        _frequencyBefore = weapon->frequency;
        // The frequency is a period between attacks, so dividing speeds the weapon up: 0.9 with a
        // factor of 3 becomes 0.3.
        weapon->frequency /= attackRateFactor;
    }
    float elapsed = 0.0f;
    while (elapsed < duration && !HeroDown()) {
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    Finish();
}

void SkillBarb::Undo() {
    StopEffect();
    if (GameObject* grown = _grown.get()) grown->transform().SetLocalScale(_scaleBefore);
    // The weapon it sped up, whether or not it is still the base one; a level that
    // replaced it was never changed.
    if (WeaponParent* weapon = _weapon.get()) weapon->frequency = _frequencyBefore;
    // Clearing both references makes another Undo leave size and period alone, so it cannot write
    // old values over newer ones.
    _grown = nullptr;
    _weapon = nullptr;
}

}  // namespace wg
