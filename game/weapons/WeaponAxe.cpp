#include "game/weapons/WeaponAxe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace wg {

namespace {
constexpr float kAxePeriod = 6.0f;
constexpr float kFlightTime = 2.0f;
}  // namespace

void WeaponAxe::Init() {
    WeaponParent::Init();
    if (son) son->SetActive(false);
    frequency = kAxePeriod;
}

void WeaponAxe::UpdateLogic() {
    elapsedTime += Time::deltaTime();
    if (elapsedTime > EffectivePeriod()) {
        Log::Info("SHOOT!");
        elapsedTime = 0.0f;
        Shoot();
    }
}

void WeaponAxe::Shoot() {
    StopAllRoutines();
    if (!son) return;
    son->transform().SetPosition(transform().position());
    son->SetActive(true);
    StartRoutine(Stop());
}

void WeaponAxe::OnTriggerEnter(Collider& other) { WeaponParent::OnTriggerEnter(other); }

void WeaponAxe::OnDisabled() {
    WeaponParent::OnDisabled();
    if (son) son->SetActive(false);
}

Routine WeaponAxe::Stop() {
    co_await WaitForSeconds{kFlightTime};
    if (son) son->SetActive(false);
}

}  // namespace wg
