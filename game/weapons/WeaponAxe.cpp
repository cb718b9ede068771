/*
 * Builds the thrown axe and runs its cycle. UpdateLogic() adds up time until EffectivePeriod() is
 * passed, then Shoot() moves the one `son` object back to the level object, shows it and starts
 * the Stop() routine that hides it after the flight. The same object serves each throw, so a shot
 * begins and ends by switching it on and off.
 */
#include "game/weapons/WeaponAxe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/weapons/AxeCollider.h"
#include "game/weapons/AxeFlight.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

constexpr float kAxePeriod = 6.0f;
constexpr float kFlightTime = 2.0f;

// The level object throws `son`: a handle and a steel head whose trigger sphere
// relays its contacts back through AxeCollider.
void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    Runtime& rt = levelObject.runtime();
    auto* axe = levelObject.AddComponent<WeaponAxe>();
    WeaponPrefabs::ApplyLevelValues(*axe, type, level);
    GameObject* son = rt.CreateObject("ThrownAxe", &levelObject);
    son->AddComponent<AxeFlight>();
    Material wood;
    wood.color = Rgb(0x8A5A2B);
    Material steel;
    steel.color = Rgb(0xD9DEE6);
    GameObject* blade = rt.CreateObject("Blade", son);
    blade->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    WeaponPrefabs::Part(*blade, "Handle", PrimitiveShape::Box, {0.0f, 0.0f, 0.0f}, {0.12f, 0.12f, 1.0f},
                        wood);
    WeaponPrefabs::Part(*blade, "Head", PrimitiveShape::Box, {0.0f, 0.0f, 0.45f}, {0.7f, 0.1f, 0.35f}, steel);
    auto* edge = blade->AddComponent<SphereCollider>(WeaponPrefabs::LevelValues(type, level).reach);
    edge->SetTrigger(true);
    blade->AddComponent<AxeCollider>();
    axe->son = son;
}

[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({.name = "axe", .build = Build});

}  // namespace

void WeaponAxe::Init() {
    WeaponParent::Init();
    if (son) son->SetActive(false);
    // Set last, so the axe keeps its 6 s whatever frequency the content gives its level.
    frequency = kAxePeriod;
}

void WeaponAxe::UpdateLogic() {
    elapsedTime += Time::deltaTime();
    if (elapsedTime > EffectivePeriod()) {
        Log::Info("SHOOT!");
        // Back to 0 rather than down by one period: a long frame gives one throw, not several in a
        // row.
        elapsedTime = 0.0f;
        Shoot();
    }
}

void WeaponAxe::Shoot() {
    // A Stop() still waiting from the last throw would hide the new axe partway through its
    // flight.
    StopAllRoutines();
    if (!son) return;
    // Moved before it is shown, so it never appears where the last flight ended.
    son->transform().SetPosition(transform().position());
    son->SetActive(true);
    StartRoutine(Stop());
}

void WeaponAxe::OnTriggerEnter(Collider& other) {
    WeaponParent::OnTriggerEnter(other);
}

void WeaponAxe::OnDisabled() {
    WeaponParent::OnDisabled();
    if (son) son->SetActive(false);
}

Routine WeaponAxe::Stop() {
    co_await WaitForSeconds{kFlightTime};
    if (son) son->SetActive(false);
}

}  // namespace wg
