#include "game/weapons/WeaponShield.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

void WeaponShield::Init() {
    WeaponParent::Init();
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_particle) _particle->SetActive(false);
}

void WeaponShield::UpdateLogic() {
    // The test uses the timer before this step's time is added.
    if (elapsedTime > EffectivePeriod() && _mainCollider && !_mainCollider->enabled()) {
        elapsedTime = 0.0f;
        Shoot();
        if (player) player->damagePause = true;
    }
    elapsedTime += Time::deltaTime();
}

void WeaponShield::Shoot() {
    if (_mainCollider) _mainCollider->SetEnabled(true);
    if (_particle) _particle->SetActive(true);
    StartRoutine(Stop());
}

void WeaponShield::OnDisabled() {
    WeaponParent::OnDisabled();
    // The hero's immunity is left as it is: his own hit pause uses the same flag.
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_particle) _particle->SetActive(false);
}

Routine WeaponShield::Stop() {
    co_await WaitForSeconds{flySpeed};
    if (_mainCollider) _mainCollider->SetEnabled(false);
    if (_particle) _particle->SetActive(false);
    if (player) player->damagePause = false;
}

}  // namespace wg
