#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/DamageText.h"
#include "game/enemies/EnemyHPSlider.h"

namespace wg {

class Animator;
class Collider;
class DeathEffect;
class EnemyModel;
class EnemySO;
class HitEffect;
class PlayerMoveController;
class Rigidbody;

// One enemy of the pool. Turns its type into live numbers, takes the hero's
// hits, hurts the hero on contact, gets knocked back and dies. The spawner
// moves it; it never steers itself. Fields are public because weapons, the
// hero and the spawner read and write them directly.
class EnemyController : public Component {
public:
    std::shared_ptr<const EnemySO> enemyData;
    Rigidbody* _rb = nullptr;
    bool _dead = false;
    float elapsedTime = 0.0f;
    float _damage = 5.0f;
    Ref<PlayerMoveController> _player;
    // A boss's animation controller; an ordinary enemy flinches through its model.
    Animator* _animator = nullptr;
    Collider* _collider = nullptr;
    // The object that draws the look: the enemy's own for ordinary enemies, a child for a boss.
    GameObject* _meshObj = nullptr;
    EnemyModel* _model = nullptr;
    float maxSpeed = 0.5f;
    float _moveSpeed = 0.5f;
    float _maxHealth = 10.0f;
    float _curHealth = 10.0f;
    bool canBeShoot = false;
    // The bar and the number hold only their state; the scene's EnemyFeedback draws them.
    EnemyHPSlider _hpSlider;
    DamageText damageText;
    bool _getCrit = false;
    Ref<DeathEffect> _deathEffect;
    Ref<HitEffect> _hitEffect;
    // A boss's own death particles (set in its template); ordinary enemies have none.
    GameObject* _deathPS = nullptr;

    void OnCreated() override;
    void OnFirstActive() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void UpdateLogic();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
    // Lifted off the ground the enemy turns to a trigger and passes through the
    // hero and the crowd; standing on it again, it turns solid.
    void OnLeftGround() override;
    void OnLanded() override;
    // Despawn volumes, the spawn area and the hero: an enemy hears nothing
    // else, so a crowd's contacts among itself and with the ground cost no calls.
    const ContactInterest* contactInterest() const override;

    // A hit with knock-back, from weapons and skills.
    virtual void GetHit(float force, float upForce, float damage);
    // A hit without knock-back and without the count and stage gate.
    virtual void GetHit(float damage);
    // Resets the per-life state for reuse.
    virtual void Clear();
    // Applies enemyData and the spawner's wave multipliers.
    virtual void LoadDataFromSO();

    // Knock-back scale: a weapon's force and lift are divided by this.
    static constexpr float kPushDivisor = 1.2f;
    // A killing hit throws the enemy back and up by this much.
    static constexpr float kDeathPush = 10.0f;
    // Push force handed to the hero with contact damage.
    static constexpr float kContactForce = 3.0f;

protected:
    // Sound, life steal, critical roll, health and the damage number: what
    // both kinds of counted hit share.
    void ApplyCountedHit(float damage);
    void StartDeath();
    void Death();
    Routine DeathCor();
    Routine ColliderEnable();
    void LeaveShootList();
    void ShowHealthBar();
    void HideHealthBar();
    void PlayHitEffect();
    void PlayDeathEffect();
    // The flinch of a counted hit ("GetHit").
    void Flinch();
    void ApplyMultipliers();

    // The body, the collider, the other side of a contact and the look.
    void FindBody();
    void PushOwnFrame(float back, float up);
    void SleepBody();
    void WakeBody();
    void ResetBody();
    Collider* FindCollider() const;
    void SetColliderEnabled(bool enabled);
    void SetColliderTrigger(bool trigger);
    static bool OtherHasTag(Collider& other, const char* tag);
    // Puts on the look of the type's enemyNumber.
    void WearLook();
    void ShowModel(bool shown);
    void ApplyMainMaterial();
    // The boss's death burst (third child of _deathPS) takes the type's deathMat.
    void ApplyDeathMaterial();

    // The other game areas this enemy talks to.
    void FindHero();
    float HeroCritChance() const;
    void HeroVamp(float damage);
    void HeroContactHit();
    void ReleaseGem();
    void PlayHitSound();
    float LiveEnemies() const;
    bool StageIsBossFight() const;
    bool StageIsKillThem() const;

    RoutineId _deathRoutine = 0;
    bool _started = false;  // first activation done: later enablings reload the type
};

}  // namespace wg
