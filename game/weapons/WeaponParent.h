#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/weapons/ActiveItemSO.h"

namespace wg {

class Collider;
class EnemyController;
class PlayerMoveController;
class Transform;
class WeaponTypeParent;
struct HeroData;
struct ShopData;
struct UpgradePerLevel;

// What one contact of a weapon deals to an enemy.
struct WeaponHit {
    float force = 0.0f;
    float upForce = 0.0f;
    float damage = 0.0f;
};

// One level object of a weapon type (the base of every weapon kind and of the
// passive items). Its stats are computed once, when it is first active, from
// the hero's records, the bought upgrade levels and the weapon's level table.
class WeaponParent : public Component {
public:
    const ActiveItemSO* _activeItemSO = nullptr;  // may be absent
    float level = 1.0f;
    EnemyController* _enemy = nullptr;  // scratch: the enemy being handled
    Transform* _parent = nullptr;       // the weapon type object
    float _hitForce = 0.0f;
    float _upForce = 0.0f;
    float _damage = 0.0f;
    std::string _attackAudio;  // clip name, used when this is the hero's starting weapon
    float elapsedTime = 0.0f;
    float frequency = 1.0f;  // period in seconds before multipliers
    const HeroData* heroData = nullptr;
    const ShopData* shopData = nullptr;
    const UpgradePerLevel* upgradesData = nullptr;
    float hitForceModif = 1.0f;
    float weapHitForceUpModif = 1.0f;
    float weapMultiplRotationModif = 1.0f;
    float weapAttackSpeedModif = 1.0f;
    float weapDamageModif = 1.0f;
    float rotateSpeed = 0.0f;
    float slowEffect = 0.0f;
    float flySpeed = 0.0f;
    PlayerMoveController* player = nullptr;
    WeaponTypeParent* typeParent = nullptr;

    // The level object's set-up; every kind runs the base first.
    virtual void Init();
    virtual void UpdateLogic() {}
    virtual void Shoot();
    // Contacts: a trigger that begins, a collision that begins.
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;

    // The stat formula: level 0 the base, 1 basicModifier x base, L >= 2
    // ((L - 1) x increment + basicModifier) x base.
    void InitSpecificParam(float& heroParam, float heroSOParam, float upgradePerLevel, float level);
    // Adds row `level` (zero-based) of the level table to this object's values.
    void InitChars(int level);

    // frequency x multiplAttackSpeed / weapAttackSpeedModif, never below kShortestPeriod.
    float EffectivePeriod() const;
    // However tables and bonuses add up, no weapon fires more often: a period of 0
    // would fire every tick and make a projectile's impulse (5 / period) infinite.
    static constexpr float kShortestPeriod = 0.1f;
    // The three hit values at this moment.
    WeaponHit HitValues() const;
    // Hands the hit to the enemy on `target`, if it has one.
    void HitEnemyOn(GameObject& target);
    // Credits the match's statistics with what a hit of this weapon took off `enemy`,
    // whose health was `before`: never more than it had. Every way a weapon deals
    // damage goes through here.
    void CreditHit(const EnemyController& enemy, float before) const;
    // The object a contact touched: the collider's own, or the object of the body it
    // belongs to when the shape sits on a child of the enemy.
    static GameObject& HitObject(Collider& other);

    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace wg
