/*
 * Sword variant of the orbiting weapon: placement and turning come from WeaponRotate, while this
 * code adds the sword's shape and a trigger contact that deals damage without force.
 */
#include "game/weapons/WeaponRotateSwords.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "game/enemies/EnemyController.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

// A golden blade pointing out from the hero, a crossguard and a dark grip.
void SwordLook(GameObject& sword) {
    // +z points away from the hero. The blade spans z from -0.45 to 0.75, so the guard at -0.45
    // sits on its inner end and the grip lies behind it.
    WeaponPrefabs::Part(sword, "Blade", PrimitiveShape::Box, {0.0f, 0.0f, 0.15f}, {0.16f, 0.06f, 1.2f},
                        WeaponPrefabs::Glow(Rgb(0xFFD23F)));
    Material guard;
    guard.color = Rgb(0xB8860B);
    WeaponPrefabs::Part(sword, "Guard", PrimitiveShape::Box, {0.0f, 0.0f, -0.45f}, {0.55f, 0.1f, 0.1f},
                        guard);
    Material grip;
    grip.color = Rgb(0x4A2E16);
    WeaponPrefabs::Part(sword, "Grip", PrimitiveShape::Box, {0.0f, 0.0f, -0.62f}, {0.1f, 0.1f, 0.3f}, grip);
}

void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* swords = levelObject.AddComponent<WeaponRotateSwords>();
    WeaponRotate::BuildOrbit(levelObject, *swords, type, level, SwordLook);
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({
    .name = "swords",
    .build = Build,
    .fields = {"blades", "orbit"},
    .readFields = OrbitFields::Read,
    .keepsItsTurn = true,
});

}  // namespace

void WeaponRotateSwords::OnTriggerEnter(Collider& other) {
    auto* enemy = HitObject(other).GetComponent<EnemyController>();
    if (!enemy) return;
    const float before = enemy->_curHealth;
    // The product matches the damage in HitValues, so a change to that formula has to be made here
    // too. CreditHit is called directly because this path bypasses HitEnemyOn.
    enemy->GetHit(_damage * Modifiers::multiplDamage * weapDamageModif);
    CreditHit(*enemy, before);
}

}  // namespace wg
