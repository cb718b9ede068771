#include "game/weapons/WeaponMelee.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"

namespace wg {

namespace {
constexpr float kHitWindow = 0.2f;
constexpr float kVisualTime = 0.4f;
}  // namespace

void WeaponMelee::Init() {
    WeaponParent::Init();
    if (_mainCollider) _mainCollider->SetEnabled(false);
}

void WeaponMelee::UpdateLogic() {
    elapsedTime += Time::deltaTime();
    const float period = EffectivePeriod();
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
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
}

Routine WeaponMelee::Stop() {
    co_await WaitForSeconds{kVisualTime};
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
}

}  // namespace wg
