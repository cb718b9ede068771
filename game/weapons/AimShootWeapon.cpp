/*
 * Builds the aimed weapon's level objects and fires their volleys. The registration at load time
 * hands Build to the weapon kinds; Build adds the weapon and then its bolts, which enter
 * themselves in _bullets when created. UpdateLogic counts up to the effective period and calls
 * Shoot, which lets the bolts pick targets one after another through the shared _busyEnemies. From
 * there each bolt runs its own flight and reports its hits back to the weapon.
 */
#include "game/weapons/AimShootWeapon.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/content/JsonNode.h"
#include "game/enemies/EnemySpawner.h"
#include "game/weapons/BulletWeapon.h"
#include "game/weapons/ParentConstraint.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

constexpr glm::vec4 kColor = Rgb(0xFF3FB4);

// The values only this kind has in a level record. The reader below must return this very type,
// since Build asks for it by type.
struct VolleyFields {
    std::int32_t projectiles = 1;
    float mass = 1.0f;
};

// A glowing bolt: a bright head on a shaft, a trail left in the air behind it,
// and its own impact puff beside it (not under it: the puff outlives the bolt).
void Bolt(GameObject& levelObject, int index, float radius, float mass) {
    Runtime& rt = levelObject.runtime();
    GameObject* bolt = rt.CreateObject("Bolt " + std::to_string(index), &levelObject);
    auto* body = bolt->AddComponent<Rigidbody>();
    // The launch impulse is divided by this mass, so a heavier bolt flies slower and, in the same
    // flight time, less far.
    body->SetMass(mass);
    body->SetUseGravity(false);
    body->SetLinearDamping(0.0f);
    bolt->AddComponent<SphereCollider>(radius)->SetTrigger(true);
    // Its OnCreated looks up the body and the collider, which are added above.
    auto* bullet = bolt->AddComponent<BulletWeapon>();
    WeaponPrefabs::Part(*bolt, "Head", PrimitiveShape::Sphere, {0.0f, 0.0f, 0.25f}, glm::vec3(0.42f),
                        WeaponPrefabs::Glow(kColor));
    WeaponPrefabs::Part(*bolt, "Shaft", PrimitiveShape::Box, {0.0f, 0.0f, -0.2f}, {0.12f, 0.12f, 0.8f},
                        WeaponPrefabs::Glow(Rgb(0xFFB3E6)));
    ParticleSystem* trail = WeaponPrefabs::Sparks(*bolt, "Trail", kColor, 0);
    trail->bursts.clear();
    trail->loop = true;
    trail->rateOverTime = 40.0f;
    trail->speed = {0.1f, 0.4f};
    trail->lifetime = {0.15f, 0.3f};
    trail->playOnEnable = true;
    // At 40 a second, each living 0.3 s at most, about 12 particles are in the air at once, well
    // within this cap.
    trail->maxParticles = 24;
    bullet->_miss = WeaponPrefabs::Sparks(levelObject, "Puff", kColor, 10);
}

void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    // Added before the bolts: each bolt searches its parents for this weapon to join its volley,
    // and one that found none would not be fired.
    auto* weapon = levelObject.AddComponent<AimShootWeapon>();
    WeaponPrefabs::ApplyLevelValues(*weapon, type, level);
    const WeaponLevelData& values = WeaponPrefabs::LevelValues(type, level);
    const auto volley = WeaponPrefabs::KindFields<VolleyFields>(values.kindFields);
    // The level's reach serves as the radius of the bolt's trigger sphere, not as a flight
    // distance.
    for (int i = 0; i < volley.projectiles; ++i) Bolt(levelObject, i + 1, values.reach, volley.mass);
}

// Nothing reads this constant; its initializer does the work, registering the kind before the game
// runs.
[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({
    .name = "aimed",
    .build = Build,
    .fields = {"projectiles", "mass"},
    .readFields = [](const JsonNode& level) -> std::any {
        return VolleyFields{level.Field("projectiles").Int(1, 12), level.Field("mass").PositiveFloat()};
    },
});

}  // namespace

void AimShootWeapon::Init() {
    WeaponParent::Init();
    // The projectiles fly in the world, not along with the hero.
    if (auto* follow = GetComponentInParent<ParentConstraint>()) follow->SetEnabled(false);
}

void AimShootWeapon::UpdateLogic() {
    elapsedTime += Time::deltaTime();
    // Set before Shoot, because every projectile derives its impulse and its flight length from
    // reloadTime.
    reloadTime = EffectivePeriod();
    if (elapsedTime > reloadTime) {
        Shoot();
        // The overshoot is dropped: with a period of 1 s and steps of 0.3 s it fires every 1.2 s.
        // The count also restarts when Shoot found nothing to aim at.
        elapsedTime = 0.0f;
    }
}

void AimShootWeapon::Shoot() {
    // Last volley's targets are free again. The list must start empty, as each projectile skips
    // the enemies in it and adds its own.
    _busyEnemies.clear();
    const EnemySpawner* spawner = EnemySpawner::Instance;
    if (!spawner || spawner->canBeShootList.empty()) return;
    WeaponParent::Shoot();
    for (BulletWeapon* bullet : _bullets) bullet->Shoot();
}

void AimShootWeapon::OnDisabled() {
    WeaponParent::OnDisabled();
    // Hidden directly and not through Land, so no puff plays.
    for (BulletWeapon* bullet : _bullets) bullet->gameObject().SetActive(false);
}

}  // namespace wg
