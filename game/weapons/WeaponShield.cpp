/*
 * Timed protection around the hero: Build adds a hit zone and a bubble, and UpdateLogic raises
 * both through Shoot once the period has passed, then calls Protect on the player. The Stop
 * routine lowers them after a delay and calls Unprotect. The collider's enabled flag doubles as
 * the sign that the shield is up. The weapon passes itself to both player calls, so they refer to
 * the same shield.
 */
#include "game/weapons/WeaponShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

// The hit zone and, as `_particle`, a see-through bubble of the same size.
void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* shield = levelObject.AddComponent<WeaponShield>();
    WeaponPrefabs::ApplyLevelValues(*shield, type, level);
    const float r = WeaponPrefabs::LevelValues(type, level).reach;
    shield->_mainCollider = WeaponPrefabs::HitZone(levelObject, r);
    shield->_particle = levelObject.runtime().CreateObject("ShieldBubble", &levelObject);
    WeaponPrefabs::Part(*shield->_particle, "Bubble", PrimitiveShape::Sphere, {0.0f, 0.9f, 0.0f},
                        glm::vec3(2.0f * r), WeaponPrefabs::Glow(Rgb(0x7FC8FF, 0.3f)));
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({.name = "shield", .build = Build});

}  // namespace

void WeaponShield::Init() {
    WeaponParent::Init();
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_particle) _particle->SetActive(false);
}

void WeaponShield::UpdateLogic() {
    // The test uses the timer before this step's time is added.
    if (elapsedTime > EffectivePeriod() && _mainCollider && !_mainCollider->enabled()) {
        // Reset at the raise, so the period runs from raise to raise: with period 5 and flySpeed 2
        // the shield is up from about 5 to 7 and again from about 10. If flySpeed exceeds the
        // period, the next raise waits until the zone is closed.
        elapsedTime = 0.0f;
        Shoot();
        if (player) player->Protect(*this);
    }
    elapsedTime += Time::deltaTime();
}

void WeaponShield::Shoot() {
    // The base Shoot is not called, so a shield sets off no hero swing or attack sound.
    if (_mainCollider) _mainCollider->SetEnabled(true);
    if (_particle) _particle->SetActive(true);
    StartRoutine(Stop());
}

void WeaponShield::OnDisabled() {
    WeaponParent::OnDisabled();
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_particle) _particle->SetActive(false);
    // Ends the protection here as well, since the shield can be switched off before Stop reaches
    // its own call.
    if (player) player->Unprotect(*this);
}

Routine WeaponShield::Stop() {
    co_await WaitForSeconds{flySpeed};
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_particle) _particle->SetActive(false);
    if (player) player->Unprotect(*this);
}

}  // namespace wg
