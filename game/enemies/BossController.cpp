#include "game/enemies/BossController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/AttackWarning.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"

namespace wg {

Event<> BossController::defeatBoss;

namespace {
// A skill may start once more than this has passed since the last one ended.
constexpr float kSkillPause = 3.0f;
}  // namespace

void BossController::OnFirstActive() {
    EnemyController::OnFirstActive();
    _hpSlider.Show(true);
    _hpSlider.SetValue(_hpSlider.maxValue());
}

void BossController::OnEnabled() {
    EnemyController::OnEnabled();
    _hpSlider.SetValue(_hpSlider.maxValue());
    if (std::find(_live.begin(), _live.end(), this) == _live.end()) _live.push_back(this);
}

void BossController::OnDisabled() {
    std::erase(_live, this);
    EnemyController::OnDisabled();
}

void BossController::UpdateLogic() {
    // No removal on _dead here: the boss always plays its whole death routine.
    if (_dead && _warning) _warning->Show(false);  // a fallen boss strikes no more
    skillTime += Time::deltaTime();
    if (skillTime > kSkillPause && canBeShoot && !_doSkill) {
        _doSkill = true;
        if (_warning) _warning->Show(true);
        if (_animator) {
            _animator->SetBool("Skill", true);
            _animator->ResetTrigger("GetHit");
        }
        skillTime = 0.0f;
    }
}

// The boss stays solid, and no despawn volume takes it back: the fight cannot
// end without it. One that falls into the catch below the field (a tile taken
// away under it) comes back at a spawn point instead of falling for ever.
void BossController::OnTriggerEnter(Collider& other) {
    if (!OtherHasTag(other, "Despawn")) return;
    if (EnemySpawner* spawner = EnemySpawner::Instance) spawner->ReturnToField(gameObject());
}
void BossController::OnLeftGround() {}

const ContactInterest* BossController::contactInterest() const {
    static const ContactInterest interest = ContactInterest()
                                                .On(ContactCallback::TriggerEnter, {"Despawn"})
                                                .On(ContactCallback::TriggerExit, {"Spawner"})
                                                .On(ContactCallback::CollisionStay, {"Player"});
    return &interest;
}

void BossController::GetHit(float /*force*/, float /*upForce*/, float damage) {
    // A light fixed push whatever the weapon: the boss is never lifted.
    EnemyController::GetHit(1.0f, 0.0f, damage);
}

void BossController::Clear() {
    if (_warning) _warning->Show(false);
    EnemyController::Clear();
    defeatBoss.Invoke();
}

void BossController::LoadDataFromSO() {
    ApplyMultipliers();
    ApplyMainMaterial();
    _curHealth = _maxHealth;
    ApplyDeathMaterial();
    HideHealthBar();
    damageText.Stop();
    ShowModel(true);
    _animator = GetComponentInChildren<Animator>(true);
}

void BossController::StartSkill() {
    if (_skill) _skill->SetActive(true);
    if (_warning) _warning->Arm(true);
    // The slam shakes the ground.
    if (PlayerMoveController* hero = PlayerMoveController::Instance) hero->ShakeCamera(0.8f, 0.5f);
}

void BossController::StopSkill() {
    if (_animator) _animator->SetBool("Skill", false);
    if (_skill) _skill->SetActive(false);
    if (_warning) _warning->Show(false);
    skillTime = 0.0f;
    _doSkill = false;
}

}  // namespace wg
