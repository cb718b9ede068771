/*
 * Flies one projectile of the aimed weapon from target choice to landing. OnCreated enters it in
 * its weapon's list and hides it; the weapon's volley then calls Shoot, which places it, picks a
 * target and launches it. OnFixedStep holds it at the hero briefly and ends the flight on time,
 * while contacts on the way go to the weapon as hits. Being active is the whole flight state, so a
 * hidden projectile is one ready to be shot.
 */
#include "game/weapons/BulletWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/AimShootWeapon.h"

namespace wg {

namespace {
constexpr float kHoldTime = 0.1f;
constexpr float kAhead = 2.0f;
constexpr float kImpulse = 5.0f;
// Below 1, so a flight ends before the next volley unless the period shrinks meanwhile: a period
// of 2 s gives 1.8 s of flight.
constexpr float kFlightShare = 0.9f;
}  // namespace

void BulletWeapon::OnCreated() {
    _shootParent = GetComponentInParent<AimShootWeapon>();
    if (_shootParent) _shootParent->_bullets.push_back(this);
    _rb = GetComponent<Rigidbody>();
    _collider = GetComponent<Collider>();
    if (PlayerMoveController* hero = PlayerMoveController::Instance) _player = &hero->transform();
    gameObject().SetActive(false);
}

bool BulletWeapon::flying() const {
    return gameObject().activeSelf();
}

// The start point follows the hero's level facing: a hero at (3, 0, 4) facing +z gives (3, 1, 6).
// A facing that is almost vertical has no usable level part to normalize, so +z stands in.
glm::vec3 BulletWeapon::Muzzle() const {
    const Transform* from = _player ? _player : (_shootParent ? &_shootParent->transform() : &transform());
    glm::vec3 ahead = from->forward();
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
    return from->position() + ahead * kAhead + glm::vec3(0.0f, kFlightHeight, 0.0f);
}

void BulletWeapon::Shoot() {
    gameObject().SetActive(true);
    // Off while the projectile jumps to the muzzle and turns, so that it makes contact only from
    // its new place.
    if (_collider) _collider->SetEnabled(false);
    _held = 0.0f;
    transform().SetPosition(Muzzle());

    // The target: the nearest enemy no earlier projectile of this volley took.
    _enemys =
        EnemySpawner::Instance ? EnemySpawner::Instance->canBeShootList : std::vector<EnemyController*>{};
    distance = 100000.0f;
    _shootEnemy = nullptr;
    // Measured from the hero, so all projectiles of a volley rank the enemies alike. With enemies
    // at 3, 5 and 9 units the first takes the one at 3, the second the one at 5.
    const glm::vec3 from =
        repeated ? transform().position() : (_player ? _player->position() : transform().position());
    const std::vector<EnemyController*>* busy = _shootParent ? &_shootParent->_busyEnemies : nullptr;
    for (EnemyController* enemy : _enemys) {
        if (!enemy) continue;
        const float d = glm::distance(from, enemy->transform().position());
        if (d < distance && !(busy && std::find(busy->begin(), busy->end(), enemy) != busy->end())) {
            _enemyController = enemy;
            _shootEnemy = &enemy->gameObject();
            distance = d;
        }
    }
    // A lone enemy takes the whole volley.
    if (_enemys.size() >= 2 && _shootParent) _shootParent->_busyEnemies.push_back(_enemyController);

    // The flight, from here.
    if (_rb) _rb->SetVelocity(glm::vec3(0.0f));
    // Both ends are raised by the flight height, so on even ground the flight is level. With no
    // free enemy the heading is random about the vertical.
    if (GameObject* target = _shootEnemy.get()) {
        transform().LookAt(target->transform().position() + glm::vec3(0.0f, kFlightHeight, 0.0f));
    } else {
        transform().SetEulerAngles({0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f});
    }
    const float rate = _shootParent ? _shootParent->reloadTime : 1.0f;
    if (_collider) _collider->SetEnabled(true);
    // Speed falls as the period grows while the flight lengthens, so the two cancel out: at mass 1
    // the path is 5 / period x 0.9 x period = 4.5 units, less what the hold takes.
    if (_rb) _rb->AddImpulse(transform().forward() * (kImpulse / rate));
    _flown = 0.0f;
    _length = kFlightShare * rate;
}

void BulletWeapon::OnFixedStep() {
    // Held ahead of the hero for a moment, already flying: it leaves from there.
    if (_held < kHoldTime) {
        transform().SetPosition(Muzzle());
        _held += Time::deltaTime();
    }
    // The hold counts as flight time too.
    _flown += Time::deltaTime();
    if (_flown >= _length) Land();
}

void BulletWeapon::Land() {
    Puff();
    _shootEnemy = nullptr;
    repeated = false;
    gameObject().SetActive(false);
}

void BulletWeapon::Puff() {
    if (!_miss) return;
    _miss->transform().SetPosition(transform().position());
    _miss->Play();
}

// The projectile flies on after a hit; only the clock in OnFixedStep lands it.
void BulletWeapon::OnTriggerEnter(Collider& other) {
    GameObject& hit = WeaponParent::HitObject(other);
    if (!hit.GetComponent<EnemyController>() || !_shootParent) return;
    _shootParent->HitEnemyOn(hit);
    Puff();
}

}  // namespace wg
