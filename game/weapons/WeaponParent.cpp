/*
 * Shared base of the weapons: it gathers a level object's stats, then turns contacts into damage.
 * Init finds the type object and the hero, fills the modifiers and adds the level table's row.
 * While the component is enabled, the ticker calls UpdateLogic, where subclasses time their shots.
 * A contact passes from the trigger or collision callback through HitObject and HitEnemyOn to the
 * enemy, and CreditHit reports the health lost. Period and hit values are worked out anew at each
 * call from the shared Modifiers, so a changed multiplier counts from the next use.
 */
#include "game/weapons/WeaponParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SoundRegistry.h"
#include "game/core/Ticker.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchStats.h"
#include "game/profile/HeroData.h"
#include "game/profile/ShopData.h"
#include "game/profile/StatFormula.h"
#include "game/profile/UpgradePerLevel.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

void WeaponParent::Init() {
    _parent = transform().parent();
    typeParent = GetComponentInParent<WeaponTypeParent>();
    player = PlayerMoveController::Instance;
    if (typeParent && typeParent->isBaseWeapon) {
        // The starting weapon's sound is the hero's attack sound; his skills reach the weapon through
        // weaponParent.
        if (AudioManager* audio = AudioManager::Instance)
            if (AudioClipRef clip = SoundRegistry::Get(_attackAudio)) audio->_baseAttack = std::move(clip);
        if (player) player->weaponParent = this;
    }

    if (player) {
        heroData = player->_heroData;
        shopData = player->_shopData;
        upgradesData = player->_upgradesData;
    }
    // Without hero data the modifiers keep their defaults of 1. Missing upgrade data counts as an
    // increment of 0, and missing shop data as level 0.
    if (heroData) {
        const float noUpgrade = 0.0f;
        const UpgradePerLevel* u = upgradesData;
        const ShopData* shop = shopData;
        auto bought = [shop](std::int32_t ShopData::*field) {
            return shop ? static_cast<float>(shop->*field) : 0.0f;
        };
        InitSpecificParam(hitForceModif, heroData->weapHitForce, u ? u->HitForce : noUpgrade,
                          bought(&ShopData::weapHitForceLevel));
        // The upward force has no bought upgrade, so the hero's value is used as it stands.
        weapHitForceUpModif = heroData->weapHitForceUp;
        InitSpecificParam(weapMultiplRotationModif, heroData->weapMultiplRotation,
                          u ? u->MultiplRotation : noUpgrade, bought(&ShopData::weapMultiplRotationLevel));
        InitSpecificParam(weapAttackSpeedModif, heroData->weapAttackSpeed, u ? u->AttackSpeed : noUpgrade,
                          bought(&ShopData::weapAttackSpeedLevel));
        InitSpecificParam(weapDamageModif, heroData->weapDamage, u ? u->Damage : noUpgrade,
                          bought(&ShopData::weapDamageLevel));
    }

    // Level from the position under the type object.
    if (GameObject* parentObject = gameObject().parent()) {
        auto isOn = [&](int child) {
            return parentObject->childCount() > child &&
                   parentObject->GetChild(child)->GetComponent<WeaponParent>() == this;
        };
        // The first three children of the type object stand for levels 1 to 3, so their order
        // matters. An object elsewhere keeps the level it already had.
        if (isOn(0)) level = 1.0f;
        if (isOn(1)) level = 2.0f;
        if (isOn(2)) level = 3.0f;
    }
    InitChars(static_cast<int>(level) - 1);
}

void WeaponParent::InitSpecificParam(float& heroParam, float heroSOParam, float upgradePerLevel, float lvl) {
    const float basicModifier = upgradesData ? upgradesData->basicModifier : 1.0f;
    heroParam = StatFormula::Compute(heroSOParam, upgradePerLevel, lvl, basicModifier);
}

void WeaponParent::InitChars(int row) {
    if (!_activeItemSO || row < 0 || row >= static_cast<int>(_activeItemSO->activeItemData.size())) return;
    const ActiveChar& c = _activeItemSO->activeItemData[static_cast<size_t>(row)];
    // Added to the values already set, not replacing them, so a second Init would count the row
    // twice.
    _damage += c.damage;
    frequency += c.frequency;
    slowEffect += c.slowEffect;
    rotateSpeed += c.rotationSpeed;
    flySpeed += c.flySpeed;
}

float WeaponParent::EffectivePeriod() const {
    // A larger weapAttackSpeedModif shortens the period, a larger multiplAttackSpeed lengthens it.
    // With frequency 1.0, multiplier 0.8 and modifier 2.0 the result is 0.4 s; a frequency of 0.2
    // would give 0.08 and is raised to 0.1.
    return std::max(kShortestPeriod, frequency * Modifiers::multiplAttackSpeed / weapAttackSpeedModif);
}

WeaponHit WeaponParent::HitValues() const {
    return {_hitForce * Modifiers::multiplHitForce * hitForceModif,
            _upForce * Modifiers::multiplHitForceUp * weapHitForceUpModif,
            _damage * Modifiers::multiplDamage * weapDamageModif};
}

void WeaponParent::OnEnabled() {
    // UpdateLogic is virtual, so the binding reaches the subclass's version. OnDisabled has to
    // remove the same binding, which is why overrides of it call the base.
    Ticker::OnTick += TickDelegate::Bind<WeaponParent, &WeaponParent::UpdateLogic>(this);
}

void WeaponParent::OnDisabled() {
    Ticker::OnTick -= TickDelegate::Bind<WeaponParent, &WeaponParent::UpdateLogic>(this);
}

void WeaponParent::Shoot() {
    // The hero's swing and its sound belong to the starting weapon, and only while enemies are about.
    if (!typeParent || !typeParent->isBaseWeapon) return;
    if (!EnemySpawner::Instance || EnemySpawner::Instance->curEnemy <= 0.0f) return;
    if (player) player->BaseAttack();
    if (AudioManager::Instance) AudioManager::Instance->BaseAttack();
}

void WeaponParent::HitEnemyOn(GameObject& target) {
    auto* enemy = target.GetComponent<EnemyController>();
    if (!enemy) return;
    const WeaponHit hit = HitValues();
    // Read before GetHit changes the health, or there would be no loss left to credit.
    const float before = enemy->_curHealth;
    enemy->GetHit(hit.force, hit.upForce, hit.damage);
    CreditHit(*enemy, before);
}

// If health goes from 5 to -15, the loss of 20 is credited as 5. The inner max keeps the upper
// bound from falling below the lower one, which std::clamp does not allow.
void WeaponParent::CreditHit(const EnemyController& enemy, float before) const {
    if (MatchStats* stats = MatchStats::Instance; stats && typeParent)
        stats->AddDamage(*typeParent, std::clamp(before - enemy._curHealth, 0.0f, std::max(before, 0.0f)));
}

GameObject& WeaponParent::HitObject(Collider& other) {
    if (other.GetComponent<EnemyController>()) return other.gameObject();
    Rigidbody* body = other.attachedRigidbody();
    return body ? body->gameObject() : other.gameObject();
}

void WeaponParent::OnTriggerEnter(Collider& other) {
    HitEnemyOn(HitObject(other));
}

void WeaponParent::OnCollisionEnter(Collider& other) {
    HitEnemyOn(HitObject(other));
}

}  // namespace wg
