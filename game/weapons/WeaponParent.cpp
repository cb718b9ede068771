#include "game/weapons/WeaponParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Ticker.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

float WeaponParent::StatFormula(float base, float increment, float level, float basicModifier) {
    if (level == 0.0f) return base;
    if (level == 1.0f) return basicModifier * base;
    return ((level - 1.0f) * increment + basicModifier) * base;
}

void WeaponParent::Init() {
    _parent = transform().parent();
    typeParent = GetComponentInParent<WeaponTypeParent>();

    // Level from the position under the type object.
    if (GameObject* parentObject = gameObject().parent()) {
        auto isOn = [&](int child) {
            return parentObject->childCount() > child &&
                   parentObject->GetChild(child)->GetComponent<WeaponParent>() == this;
        };
        if (isOn(0)) level = 1.0f;
        if (isOn(1)) level = 2.0f;
        if (isOn(2)) level = 3.0f;
    }
    InitChars(static_cast<int>(level) - 1);
}

void WeaponParent::InitSpecificParam(float& heroParam, float heroSOParam, float upgradePerLevel, float lvl) {
    heroParam = StatFormula(heroSOParam, upgradePerLevel, lvl, 1.0f);
}

void WeaponParent::InitChars(int row) {
    if (!_activeItemSO || row < 0 || row >= static_cast<int>(_activeItemSO->activeItemData.size())) return;
    const ActiveChar& c = _activeItemSO->activeItemData[static_cast<size_t>(row)];
    _damage += c.damage;
    frequency += c.frequency;
    slowEffect += c.slowEffect;
    rotateSpeed += c.rotationSpeed;
    flySpeed += c.flySpeed;
}

float WeaponParent::EffectivePeriod() const {
    return frequency * Modifiers::multiplAttackSpeed / weapAttackSpeedModif;
}

WeaponHit WeaponParent::HitValues() const {
    return {_hitForce * Modifiers::multiplHitForce * hitForceModif,
            _upForce * Modifiers::multiplHitForceUp * weapHitForceUpModif,
            _damage * Modifiers::multiplDamage * weapDamageModif};
}

void WeaponParent::OnEnabled() { Ticker::OnTick += TickDelegate::Bind<WeaponParent, &WeaponParent::UpdateLogic>(this); }

void WeaponParent::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<WeaponParent, &WeaponParent::UpdateLogic>(this);
}

void WeaponParent::Shoot() {}

void WeaponParent::HitEnemyOn(GameObject& /*target*/) {}

void WeaponParent::OnTriggerEnter(Collider& /*other*/) {}

void WeaponParent::OnCollisionEnter(Collider& /*other*/) {}

}  // namespace wg
