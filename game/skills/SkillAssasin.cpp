/*
 * Gives the hero extra speed, protection and healing for a set time, then takes the speed and
 * protection back. At static initialization the kind is added to SkillKinds with a reader, which
 * packs the content's values into a Fields, and a builder, which copies them onto a new component.
 * SkillEffect applies the changes and heals once per frame, while Undo reverses them using the
 * bonus recorded at the start.
 */
#include "game/skills/SkillAssasin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/content/JsonNode.h"
#include "game/hero/PlayerMoveController.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillKind.h"
#include "game/skills/SkillPrefabs.h"

namespace wg {

namespace {

struct Fields {
    float duration, speedBonus, healPerSecond;
};

// A trail of streaks left behind as he runs: particles stay where they were born.
SkillParent* Build(GameObject& skillObject, const SkillData& data) {
    // The cast throws std::bad_any_cast unless kindFields holds this file's Fields, so the data
    // must come from the readFields registered below.
    const auto& f = std::any_cast<const Fields&>(data.kindFields);
    auto* skill = skillObject.AddComponent<SkillAssasin>();
    skill->duration = f.duration;
    skill->speedBonus = f.speedBonus;
    skill->healPerSecond = f.healPerSecond;
    skill->_aura = SkillPrefabs::ZoneLook(skillObject, PrimitiveShape::Sphere, {0.0f, 1.0f, 0.0f},
                                          {1.8f, 2.4f, 1.8f}, data.color);
    if (ParticleSystem* trail = skill->Effect()) {
        trail->loop = true;
        trail->duration = 0.5f;
        trail->bursts = {{0.0f, 40}};
        trail->rateOverTime = 150.0f;
        trail->lifetime = {0.5f, 1.0f};
        trail->speed = {0.3f, 1.5f};
        trail->size = {0.5f, 0.9f};
        trail->emitRadius = 0.9f;
        trail->upwardBias = 0.3f;
        trail->gravity = {0.0f, 0.5f, 0.0f};
        skillObject.GetChild(0)->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    }
    return skill;
}

[[maybe_unused]] const bool kRegistered = SkillKinds::Add({
    .name = "assassin",
    .build = Build,
    .fields = {"duration", "speedBonus", "healPerSecond"},
    .readFields = [](const JsonNode& node) -> std::any {
        return Fields{node.Field("duration").PositiveFloat(), node.Field("speedBonus").Float(0.0f),
                      node.Field("healPerSecond").Float(0.0f)};
    },
});

}  // namespace

Routine SkillAssasin::SkillEffect() {
    PlaySound();
    PlayerMoveController* hero = Hero();
    if (hero == nullptr) co_return;
    Begin();
    if (_aura) _aura->SetActive(true);
    hero->Protect(*this);
    // The amount is recorded so that Undo subtracts exactly what was added, even if speedBonus
    // changes during the run. Adding to _bonusSpeed leaves other bonuses in place.
    _bonusGiven = speedBonus;
    hero->_bonusSpeed += _bonusGiven;
    // Healing is a rate over game time: the same total whatever the frame rate.
    float elapsed = 0.0f;
    while (elapsed < duration && !HeroDown()) {
        const float dt = Time::deltaTime();
        // The last step is cut to the time left: at 2.99 of 3 seconds, a frame of 0.02 heals for
        // only 0.01.
        Hero()->Heal(healPerSecond * std::min(dt, duration - elapsed));
        elapsed += dt;
        co_await NextFrame{};
    }
    Finish();
}

void SkillAssasin::Undo() {
    StopEffect();
    if (_aura) _aura->SetActive(false);
    if (PlayerMoveController* hero = Hero()) {
        hero->Unprotect(*this);
        hero->_bonusSpeed -= _bonusGiven;
    }
    // With the bonus at zero, another Undo takes no further speed away.
    _bonusGiven = 0.0f;
}

}  // namespace wg
