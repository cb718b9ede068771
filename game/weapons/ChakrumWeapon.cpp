/*
 * Builds the object tree of a chakram level and times its throws. Build puts a ChakrumWeapon on
 * the level object and hangs a physics body with the flying ChakrumBulletWeapon under it; Init
 * then looks that child up. UpdateLogic keeps the level object on the hero and calls Shoot once
 * per period, which only passes the throw on, since the flight is the bullet's own work.
 */
#include "game/weapons/ChakrumWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/content/JsonNode.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/ChakrumBulletWeapon.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

constexpr glm::vec4 kColor = Rgb(0xFF3030);

struct ChakramFields {
    // Throws and rebounds are impulses, so mass divides the speed they give: an impulse of 3
    // changes the velocity by 3 at mass 1 but by 1.5 at mass 2.
    float mass = 1.0f;
};

// A crimson disc with a pale hub and four teeth, spinning as it flies, and a trail.
void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* weapon = levelObject.AddComponent<ChakrumWeapon>();
    WeaponPrefabs::ApplyLevelValues(*weapon, type, level);
    const WeaponLevelData& values = WeaponPrefabs::LevelValues(type, level);
    Runtime& rt = levelObject.runtime();
    GameObject* chakram = rt.CreateObject("Chakram", &levelObject);
    auto* body = chakram->AddComponent<Rigidbody>();
    body->SetMass(WeaponPrefabs::KindFields<ChakramFields>(values.kindFields).mass);
    // With neither gravity nor damping the chakram keeps its speed and height between impulses.
    body->SetUseGravity(false);
    body->SetLinearDamping(0.0f);
    chakram->AddComponent<SphereCollider>(values.reach)->SetTrigger(true);
    auto* bullet = chakram->AddComponent<ChakrumBulletWeapon>();
    GameObject* spinner = rt.CreateObject("Spinner", chakram);
    // The reach is the collider's radius, so the disc is drawn twice as wide: reach 0.5 gives a
    // disc of 1 and teeth 1.25 long, which stick out past the trigger.
    const float d = 2.0f * values.reach;
    WeaponPrefabs::Part(*spinner, "Disc", PrimitiveShape::Cylinder, {0.0f, 0.0f, 0.0f}, {d, 0.1f, d},
                        WeaponPrefabs::Glow(kColor));
    WeaponPrefabs::Part(*spinner, "Hub", PrimitiveShape::Cylinder, {0.0f, 0.0f, 0.0f},
                        {d * 0.4f, 0.14f, d * 0.4f}, WeaponPrefabs::Glow(Rgb(0xFFD0D0)));
    for (int i = 0; i < 4; ++i) {
        GameObject* tooth =
            WeaponPrefabs::Part(*spinner, "Tooth", PrimitiveShape::Box, {0.0f, 0.0f, 0.0f},
                                {0.18f, 0.08f, d * 1.25f}, WeaponPrefabs::Glow(Rgb(0xFF7A7A)));
        tooth->transform().SetLocalEulerAngles({0.0f, 45.0f * static_cast<float>(i), 0.0f});
    }
    bullet->_spinner = spinner;
    ParticleSystem* trail = WeaponPrefabs::Sparks(*chakram, "Trail", kColor, 0);
    // A steady stream replaces the burst: 30 a second living at most 0.35 s is about 11 at once,
    // within the limit of 24.
    trail->bursts.clear();
    trail->loop = true;
    trail->rateOverTime = 30.0f;
    trail->speed = {0.1f, 0.5f};
    trail->lifetime = {0.2f, 0.35f};
    trail->playOnEnable = true;
    trail->maxParticles = 24;
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({
    .name = "chakram",
    .build = Build,
    .fields = {"mass"},
    .readFields = [](const JsonNode& level) -> std::any {
        return ChakramFields{level.Field("mass").PositiveFloat()};
    },
    // The rebound box lies in the weapon's axes: it must not turn with the hero.
    .keepsItsTurn = true,
});

}  // namespace

void ChakrumWeapon::Init() {
    WeaponParent::Init();
    weapon = GetComponentInChildren<ChakrumBulletWeapon>();
}

void ChakrumWeapon::UpdateLogic() {
    if (player) transform().SetPosition(player->transform().position());
    elapsedTime += Time::deltaTime();
    // Read again each step, so a change of attack speed already counts for the wait in progress.
    reloadTime = EffectivePeriod();
    if (elapsedTime > reloadTime) {
        Shoot();
        // The overshoot is dropped, not carried over, so a long step never leads to two throws in
        // a row.
        elapsedTime = 0.0f;
    }
}

void ChakrumWeapon::Shoot() {
    if (weapon) weapon->Shoot();
}

void ChakrumWeapon::OnDisabled() {
    WeaponParent::OnDisabled();
    if (weapon) weapon->gameObject().SetActive(false);
}

}  // namespace wg
