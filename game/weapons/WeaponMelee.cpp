/*
 * Periodic area hit: Build puts a trigger sphere and a hidden ring on a level object, and at each
 * tick UpdateLogic either opens the sphere through Shoot or closes it. The Stop routine hides the
 * ring separately, because it stays visible longer than the sphere hits. The state is elapsedTime
 * plus the collider's enabled flag: closed means waiting, open means swinging.
 */
#include "game/weapons/WeaponMelee.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

constexpr float kHitWindow = 0.2f;
constexpr float kVisualTime = 0.4f;

void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* melee = levelObject.AddComponent<WeaponMelee>();
    WeaponPrefabs::ApplyLevelValues(*melee, type, level);
    const float r = WeaponPrefabs::LevelValues(type, level).reach;
    melee->_mainCollider = WeaponPrefabs::HitZone(levelObject, r);
    // Child 0: the swing's visual, a flat bright ring at the zone's edge, hidden until a swing shows it.
    GameObject* swing = levelObject.runtime().CreateObject("Swing", &levelObject);
    WeaponPrefabs::Part(*swing, "Arc", PrimitiveShape::Cylinder, {0.0f, 0.8f, 0.0f},
                        {2.0f * r, 0.05f, 2.0f * r}, WeaponPrefabs::Glow(Rgb(0xFFF4C2, 0.45f)));
    swing->SetActive(false);
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({.name = "melee", .build = Build});

}  // namespace

void WeaponMelee::Init() {
    WeaponParent::Init();
    // HitZone leaves the zone as created, and UpdateLogic starts a swing only while it is closed,
    // so it has to be closed here.
    if (_mainCollider) _mainCollider->SetEnabled(false);
}

void WeaponMelee::UpdateLogic() {
    elapsedTime += Time::deltaTime();
    const float period = EffectivePeriod();
    // The timer restarts when the window closes, not when it opens. With a period of 1.0 s the
    // zone opens just past 1.0 and closes just past 1.2, so swings start about 1.2 s apart.
    if (elapsedTime - kHitWindow > period) {
        if (_mainCollider) _mainCollider->SetEnabled(false);
        elapsedTime = 0.0f;
    } else if (elapsedTime > period && _mainCollider && !_mainCollider->enabled()) {
        Shoot();
    }
}

void WeaponMelee::Shoot() {
    if (_mainCollider) _mainCollider->SetEnabled(true);
    WeaponParent::Shoot();
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(true);
    StartRoutine(Stop());
}

void WeaponMelee::OnDisabled() {
    WeaponParent::OnDisabled();
    // The base call ends the ticks, so UpdateLogic can no longer close the zone.
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
}

Routine WeaponMelee::Stop() {
    co_await WaitForSeconds{kVisualTime};
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
}

}  // namespace wg
