/*
 * Keeps the hero's health: it blocks or takes hits, restores health, and runs death and revive.
 * Both GetHit forms end in Hit, which sets damagePause; after a survived hit the DamagePause
 * routine clears it and allows regeneration again. A fatal hit goes to Death and starts no
 * routine, so damagePause stays set until Revive starts one. The camera shake and the hit pause
 * share _shake and the noise amplitude, and a survived hit ends a running shake.
 */
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/StdCompat.h"  // to_chars for float
#include "engine/core/Time.h"
#include "engine/render/ShakeNoise.h"
#include "game/hero/HPSlider.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroSounds.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/StickControl.h"
#include "game/profile/GameSettings.h"
#include "game/profile/HeroData.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

constexpr const char* kBars = "|||||||||||||||||||||||||||||||||| ";
constexpr const char* kBarsAfter = "||||||||||||||||||||||||||||||||||after ";
// In seconds. The model's flash and the pause after a hit both use it, so they last equally long.
constexpr float kHitPause = 0.4f;

// Shortest text that reads back as the same float ("100", "81.5", "0.1").
std::string Num(float value) {
    char buffer[32];
    // to_chars writes no terminating null, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

void PlayerMoveController::GetHit(glm::vec3 /*collision*/, glm::vec3 /*weapon*/, float /*force*/,
                                  float damage, Rigidbody* enemy) {
    Hit(damage, enemy, kBars, kBarsAfter);
}

void PlayerMoveController::GetHit(glm::vec3 /*collision*/, glm::vec3 /*weapon*/, float /*force*/,
                                  float damage) {
    Hit(damage, nullptr, kBarsAfter, kBars);
}

// Adds a holder at most once, so repeated calls don't stack and a single Unprotect ends them. An
// entry whose life has expired doesn't count as present, since a new object may sit at the same
// address.
void PlayerMoveController::Protect(const Object& holder) {
    for (const auto& [who, life] : _protectors)
        if (who == &holder && !life.expired()) return;
    _protectors.emplace_back(&holder, holder.lifeToken());
}

void PlayerMoveController::Unprotect(const Object& holder) {
    // Entries of holders that no longer exist are dropped along the way, which keeps the list from
    // growing.
    std::erase_if(_protectors, [&](const auto& p) { return p.first == &holder || p.second.expired(); });
}

// True during the pause after a hit or while at least one living holder protects the hero. An
// expired holder stops counting even if it never called Unprotect.
bool PlayerMoveController::IsProtected() const {
    if (damagePause) return true;
    return std::any_of(_protectors.begin(), _protectors.end(),
                       [](const auto& p) { return !p.second.expired(); });
}

// Asks about one holder only; damagePause plays no part here, unlike in IsProtected.
bool PlayerMoveController::IsProtectedBy(const Object& holder) const {
    return std::any_of(_protectors.begin(), _protectors.end(),
                       [&](const auto& p) { return p.first == &holder && !p.second.expired(); });
}

// Does nothing for a downed hero, at full health or for an amount of zero or less, so listeners
// hear only of real gains. With a maximum of 100, healing 10 at 95 stops at 100.
void PlayerMoveController::Heal(float amount) {
    if (IsDown() || _curHealth >= _maxHealth || amount <= 0.0f) return;
    _curHealth = std::min(_maxHealth, _curHealth + amount);
    healthChange.Invoke();
}

void PlayerMoveController::Hit(float damage, Rigidbody* enemy, const char* openPrefix,
                               const char* closePrefix) {
    if (!IsProtected()) {
        Log::Info(openPrefix + Num(_curHealth));
        Log::Info(Num(_curHealth) + " " + Num(damage) + " " + Num(_defence));
        allowRegen = false;
        // Set before anything else happens, so a further hit is blocked from here on.
        damagePause = true;
        // _defence is the share of damage held back: 20 damage at 0.25 takes 20 - 5 = 15, so 100
        // becomes 85. The result isn't clamped and may fall below zero, hence the <= test for
        // death.
        _curHealth = _curHealth - (damage - damage * _defence);
        if (enemy) PushBack(*enemy);
        HeroSounds::Play(HeroSound::GetHit);
        if (_curHealth <= 0.0f) {
            Death();
        } else {
            if (_animatorController) _animatorController->SetTrigger("GetHit");
            healthChange.Invoke();
            if (hpSlider) hpSlider->UpdateHealth();
            FlashHit();
            StartRoutine(DamagePause());
        }
    }
    // Logged for a blocked hit too, with the health unchanged.
    Log::Info(closePrefix + Num(_curHealth));
}

void PlayerMoveController::FlashHit() {
    if (!_meshObj) return;
    if (auto* model = _meshObj->GetComponentInChildren<HeroModel>(true)) model->Flash(kHitPause);
}

void PlayerMoveController::ShakeCamera(float strength, float seconds) {
    if (!_noise || !GameSettings::ScreenShake() || !isActiveAndEnabled()) return;
    // Two shakes would both write the amplitude each frame, so the running one ends before the new
    // one starts.
    if (_shake && IsRoutineRunning(_shake)) StopRoutine(_shake);
    _shake = StartRoutine(ShakeCor(strength, seconds));
}

Routine PlayerMoveController::ShakeCor(float strength, float seconds) {
    for (float t = 0.0f; t < seconds; t += Time::deltaTime()) {
        // Fades in a straight line: strength 2 over 1 second gives 1 at the halfway point. When
        // seconds is zero or less the loop body never runs, so there is no division by zero.
        _noise->amplitudeGain = strength * (1.0f - t / seconds);
        co_await NextFrame{};
    }
    _noise->amplitudeGain = 0.0f;
    _shake = 0;
}

Routine PlayerMoveController::DamagePause() {
    _elapsedTime = 0.0f;
    // Any camera shake stops.
    if (_shake && IsRoutineRunning(_shake)) StopRoutine(_shake);
    _shake = 0;
    // A stopped ShakeCor never reaches its own reset, so the amplitude must be cleared here or the
    // camera would go on shaking.
    if (_noise) _noise->amplitudeGain = 0.0f;
    while (_elapsedTime < kHitPause) {
        // Time is added before the wait: at 0.15 s a frame the count goes 0.15, 0.30, 0.45, and
        // the loop ends after three waits.
        _elapsedTime += Time::deltaTime();
        co_await NextFrame{};
    }
    damagePause = false;
    allowRegen = true;
}

void PlayerMoveController::Death() {
    if (WeaponsManager::Instance) WeaponsManager::Instance->gameObject().SetActive(false);
    if (_joystick) _joystick->gameObject().SetActive(false);
    _moveVector = glm::vec3(0.0f);
    SetBodyDead(true);
    if (_animatorController) _animatorController->SetBool("Death", true);
    // Hit updates the bar only when the hero survives, so the fatal hit is shown from here.
    if (hpSlider) hpSlider->UpdateHealth();
    ReportDeath();
    _elapsedTime = 0.0f;
}

void PlayerMoveController::RegenBeat() {
    _regenTime += Time::deltaTime();
    if (_regenTime > 1.0f) {
        Regenerate();
        // Starts again from zero and drops the excess: at 0.3 s a frame a beat comes every 1.2 s.
        _regenTime = 0.0f;
    }
}

void PlayerMoveController::Regenerate() {
    if (_curHealth > 0.0f && _curHealth < _maxHealth && allowRegen) {
        // The base counts once more on top of the upgraded stat; nothing caps the result.
        _curHealth += _regeneration + _heroData->heroRegenerate;
        healthChange.Invoke();
    }
}

// Returns a share of the damage passed in: _vamp 0.1 and damage 30 give 3 health. A hero at zero
// health gains nothing, so this can't raise the dead.
void PlayerMoveController::Vamp(float damage) {
    if (_curHealth > 0.0f && _curHealth < _maxHealth) {
        _curHealth += _vamp * damage;
        healthChange.Invoke();
    }
}

void PlayerMoveController::Revive() {
    allowRegen = true;
    // Health must be restored before healthChange goes out, because the match's loss check listens
    // to it and reads _curHealth.
    _curHealth = _maxHealth;
    if (_joystick) _joystick->gameObject().SetActive(true);
    _moveVector = glm::vec3(0.0f);
    SetBodyDead(false);
    HeroSounds::Play(HeroSound::StartBattle);
    if (_animatorController) {
        _animatorController->SetTrigger("Revive");
        _animatorController->SetBool("Death", false);
    }
    healthChange.Invoke();
    // damagePause is still set from the fatal hit: the pause makes the revived hero immune for a moment.
    StartRoutine(DamagePause());
    deadFromFall = false;
}

}  // namespace wg
