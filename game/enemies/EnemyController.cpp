/*
 * Runs an enemy's life from activation to its return to the spawner. Enabling subscribes it to the
 * tick and loads its type, and leaving the spawn volume makes it a target. Hits lower its health
 * until StartDeath begins the timed DeathCor or, on an inactive object, the immediate Death. Both
 * hand the object back and end in Clear, which readies the fields for the next life. The spawner's
 * canBeShootList holds raw pointers to enemies, so each way out removes this one.
 */
#include "game/enemies/EnemyController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/EnemySO.h"
#include "game/core/Ticker.h"
#include "game/enemies/DeathEffect.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/HitEffect.h"

namespace wg {

namespace {
// Both death times are measured from the start of the death: the model hides at 0.1 s and the
// enemy goes back at 1.5 s, not 1.6 s.
constexpr float kModelHideTime = 0.1f;
constexpr float kDeathTime = 1.5f;
constexpr float kColliderDelay = 1.0f;
}  // namespace

void EnemyController::OnCreated() {
    FindBody();
    _hpSlider.Attach(gameObject());
    damageText.Attach(gameObject());
}

void EnemyController::OnFirstActive() {
    damageText.Stop();
    FindHero();
    LoadDataFromSO();
    _collider = FindCollider();
    _deathEffect = DeathEffect::Instance;
    _hitEffect = HitEffect::Instance;
    _started = true;
}

void EnemyController::OnEnabled() {
    // Must be matched by the removal in OnDisabled, or a pooled enemy would go on being ticked
    // while out of play.
    Ticker::OnTick += TickDelegate::Bind<EnemyController, &EnemyController::UpdateLogic>(this);
    // The first activation loads in OnFirstActive; every reuse loads the type just assigned.
    if (_started) LoadDataFromSO();
}

void EnemyController::OnDisabled() {
    // The bar and the number go with their enemy.
    _hpSlider.Show(false);
    damageText.Stop();
    LeaveShootList();
    Ticker::OnTick -= TickDelegate::Bind<EnemyController, &EnemyController::UpdateLogic>(this);
    // Forgets the old id, so StartDeath in the next life is not held up by it.
    _deathRoutine = 0;
}

void EnemyController::UpdateLogic() {
    // A tick that finds the enemy dead takes it back at once, without waiting for DeathCor.
    // BossController overrides this to play the routine to its end.
    if (_dead) Death();
}

void EnemyController::ApplyMultipliers() {
    if (!enemyData) return;
    float speed = 1.0f, health = 1.0f, damage = 1.0f;
    if (EnemySpawner* spawner = EnemySpawner::Instance) {
        speed = spawner->enemiesSpeedMultiplier;
        health = spawner->enemiesHealthMultiplier;
        damage = spawner->enemiesDamageMultiplier;
    }
    // Worked out from the type's base values each time, so multipliers do not pile up over reuses:
    // base health 10 at 1.5 gives 15 in every life. Without a spawner the base values apply.
    maxSpeed = enemyData->maxSpeed() * speed;
    _moveSpeed = maxSpeed;
    _maxHealth = enemyData->maxHealth() * health;
    _damage = enemyData->damage() * damage;
}

void EnemyController::LoadDataFromSO() {
    _collider = FindCollider();
    // The body sleeps until ColliderEnable wakes it, one second after loading.
    SleepBody();
    StartRoutine(ColliderEnable());

    WearLook();
    ApplyMultipliers();
    ApplyMainMaterial();
    // Has to follow ApplyMultipliers, which sets the new maximum.
    _curHealth = _maxHealth;

    HideHealthBar();
    damageText.Stop();
    ShowModel(true);
}

// Hits ---------------------------------------------------------------------

void EnemyController::ApplyCountedHit(float damage) {
    PlayHitSound();
    // Life steal counts the hit before any critical doubling.
    HeroVamp(damage);
    _getCrit = false;
    if (Random::Value() < HeroCritChance()) {
        _getCrit = true;
        damage *= 2.0f;
    }
    // With 10 health, a critical hit of 6 takes 12 and leaves -2: the enemy is dead, the number
    // shows 12, and life steal was given 6.
    _curHealth -= damage;
    _dead = _curHealth <= 0.0f;
    damageText.Show(damage, _getCrit);
}

void EnemyController::GetHit(float force, float upForce, float damage) {
    // Zero when there is no spawner, and the hit is then ignored.
    const float live = LiveEnemies();
    // Two or more live enemies take hits in any stage; a single one takes full hits only in the
    // boss fight.
    const bool full = live > 1.0f || (live == 1.0f && StageIsBossFight());
    if (!full) {
        // The last enemy of the kill phase dies silently; a lone enemy in any other stage is untouchable.
        if (live == 1.0f && StageIsKillThem()) {
            _curHealth -= damage;
            _dead = _curHealth <= 0.0f;
            // No sound, life steal, critical roll or number on this path. Repeated hits are
            // harmless because StartDeath refuses a second routine.
            if (_dead) StartDeath();
        }
        return;
    }
    // A body still playing its death takes no further hits or pushes.
    if (_dead) return;

    ApplyCountedHit(damage);
    if (!_dead) {
        ShowHealthBar();
        PlayHitEffect();
        // A force of 12 pushes with 10.
        PushOwnFrame(force / kPushDivisor, upForce / kPushDivisor);
        Flinch();
        return;
    }
    HideHealthBar();
    PlayDeathEffect();
    PushOwnFrame(kDeathPush, kDeathPush);
    StartDeath();
}

void EnemyController::GetHit(float damage) {
    ApplyCountedHit(damage);
    if (_dead) {
        HideHealthBar();
        PlayDeathEffect();
        StartDeath();
        return;
    }
    ShowHealthBar();
    PlayHitEffect();
    Flinch();
}

// Death --------------------------------------------------------------------

void EnemyController::StartDeath() {
    // Takes the path without waits, since the routine needs frames to pass.
    if (!gameObject().activeInHierarchy()) {
        Death();
        return;
    }
    // One death per life: a second routine would drop more gems and take
    // the enemy back (and count the kill) twice.
    if (_deathRoutine && IsRoutineRunning(_deathRoutine)) return;
    _deathRoutine = StartRoutine(DeathCor());
}

Routine EnemyController::DeathCor() {
    ReleaseGem();
    elapsedTime = 0.0f;
    // Off from the first moment, so the body touches nothing while the routine runs.
    SetColliderEnabled(false);
    while (elapsedTime < kModelHideTime) {
        elapsedTime += Time::deltaTime();
        co_await NextFrame{};
    }
    ShowModel(false);
    LeaveShootList();
    while (elapsedTime < kDeathTime) {
        elapsedTime += Time::deltaTime();
        co_await NextFrame{};
    }
    _deathRoutine = 0;
    if (EnemySpawner* spawner = EnemySpawner::Instance) spawner->DespawnEnemy(&gameObject());
    HideHealthBar();
    // Last, because a boss's Clear also announces its defeat, which then comes after the despawn.
    Clear();
}

// The same end as DeathCor, done in one call with no waiting.
void EnemyController::Death() {
    ReleaseGem();
    elapsedTime = 0.0f;
    ShowModel(false);
    LeaveShootList();
    if (EnemySpawner* spawner = EnemySpawner::Instance) spawner->DespawnEnemy(&gameObject());
    HideHealthBar();
    Clear();
}

Routine EnemyController::ColliderEnable() {
    co_await WaitForSeconds{kColliderDelay};
    SetColliderEnabled(true);
    WakeBody();
}

void EnemyController::Clear() {
    // Also keeps the next tick from running Death again on a reused enemy.
    _dead = false;
    _curHealth = _maxHealth;
    ResetBody();
    LeaveShootList();
    // Stays false until the enemy next leaves a spawn volume.
    canBeShoot = false;
}

// Contacts -----------------------------------------------------------------

const ContactInterest* EnemyController::contactInterest() const {
    static const ContactInterest interest = ContactInterest()
                                                .On(ContactCallback::TriggerEnter, {"Despawn"})
                                                .On(ContactCallback::TriggerExit, {"Spawner"})
                                                .On(ContactCallback::CollisionStay, {"Player"});
    return &interest;
}

// Removal without a death: no gem, no burst and no death routine.
void EnemyController::OnTriggerEnter(Collider& other) {
    if (!OtherHasTag(other, "Despawn")) return;
    LeaveShootList();
    if (EnemySpawner* spawner = EnemySpawner::Instance) spawner->DespawnEnemy(&gameObject());
    Clear();
}

void EnemyController::OnTriggerExit(Collider& other) {
    if (!OtherHasTag(other, "Spawner")) return;
    canBeShoot = true;
    // Adds an entry on every exit, which is why LeaveShootList erases all matches.
    if (EnemySpawner* spawner = EnemySpawner::Instance) spawner->canBeShootList.push_back(this);
}

void EnemyController::OnCollisionStay(Collider& other) {
    if (OtherHasTag(other, "Player")) HeroContactHit();
}

void EnemyController::OnLeftGround() {
    SetColliderTrigger(true);
}

void EnemyController::OnLanded() {
    SetColliderTrigger(false);
}

// Feedback -----------------------------------------------------------------

void EnemyController::LeaveShootList() {
    // Every entry goes: the list takes duplicates, and a stale one would
    // outlive the enemy object.
    if (EnemySpawner* spawner = EnemySpawner::Instance) std::erase(spawner->canBeShootList, this);
}

void EnemyController::ShowHealthBar() {
    _hpSlider.Show(true);
    // The bar takes a percentage: 3 of 12 health gives 25.
    _hpSlider.SetValue(_curHealth / _maxHealth * 100.0f);
}

void EnemyController::HideHealthBar() {
    _hpSlider.Show(false);
}

void EnemyController::PlayHitEffect() {
    // The reference taken at first activation may be empty, so the current instance serves as
    // fallback.
    HitEffect* effect = _hitEffect ? _hitEffect.get() : HitEffect::Instance;
    if (effect) effect->Play(transform());
}

void EnemyController::PlayDeathEffect() {
    DeathEffect* effect = _deathEffect ? _deathEffect.get() : DeathEffect::Instance;
    if (effect) effect->Play(transform());
}

void EnemyController::Flinch() {
    // An animator takes precedence, and the model flinches only without one.
    if (_animator)
        _animator->SetTrigger("GetHit");
    else if (_model)
        _model->Flinch();
}

float EnemyController::LiveEnemies() const {
    EnemySpawner* spawner = EnemySpawner::Instance;
    return spawner ? spawner->curEnemy : 0.0f;
}

}  // namespace wg
