/*
 * Throws a chakram that roams around the hero for a fixed time. Shoot starts it ahead of the hero
 * on a random heading; OnFixedStep then sends it back whenever it leaves a box around its parent
 * object, and lands it when its time is up. Enemies it touches are passed to the weapon on the
 * parent, and it flies on through them. The body carries the motion, while the visible spin is
 * applied to a separate model object.
 */
#include "game/weapons/ChakrumBulletWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/BulletWeapon.h"
#include "game/weapons/ContactLog.h"
#include "game/weapons/WeaponParent.h"

namespace wg {

namespace {

constexpr float kAhead = 2.0f;
constexpr float kLaunchImpulse = 3.0f;  // times the weapon's flySpeed
constexpr float kSpinSpeed = 900.0f;    // degrees a second, the model only

}  // namespace

// Edges count as inside and height is ignored. The box is not centred: it reaches 12 units ahead
// but 14 behind, so z = -13 is in and z = 13 is out.
bool ChakrumBulletWeapon::InBox(const glm::vec3& local) {
    return local.x >= -9.0f && local.x <= 9.0f && local.z >= -14.0f && local.z <= 12.0f;
}

void ChakrumBulletWeapon::OnCreated() {
    _rb = GetComponent<Rigidbody>();
    _collider = GetComponent<Collider>();
    if (PlayerMoveController* hero = PlayerMoveController::Instance) _player = &hero->transform();
    // Only the direct parent is searched, so the chakram must sit right under the weapon's object.
    if (GameObject* parent = gameObject().parent()) _shootParent = parent->GetComponent<WeaponParent>();
    // Around reads _player, so this has to follow the lookup above.
    transform().SetPosition(Around());
    gameObject().SetActive(false);
}

bool ChakrumBulletWeapon::flying() const {
    return gameObject().activeSelf();
}

// The hero's position at the flight's height, or the weapon's without a hero.
glm::vec3 ChakrumBulletWeapon::Around() const {
    const Transform* centre = _player ? _player : transform().parent();
    const glm::vec3 at = centre ? centre->position() : transform().position();
    return at + glm::vec3(0.0f, BulletWeapon::kFlightHeight, 0.0f);
}

void ChakrumBulletWeapon::Shoot() {
    // A flight still going is cut short and the throw starts afresh.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (_collider) _collider->SetEnabled(false);
    // The hero's facing sets only the starting point; the heading is drawn separately below.
    glm::vec3 ahead = _player ? _player->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f, 0.0f, 1.0f);
    transform().SetPosition(Around() + ahead * kAhead);
    if (_rb) _rb->SetVelocity(glm::vec3(0.0f));

    transform().SetEulerAngles({0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f});
    _flown = 0.0f;
    if (_collider) _collider->SetEnabled(true);
    // A flySpeed of 4 gives an impulse of 12; without a weapon it is 3.
    const float speed = _shootParent ? _shootParent->flySpeed : 1.0f;
    if (_rb) _rb->AddImpulse(transform().forward() * (speed * kLaunchImpulse));
}

void ChakrumBulletWeapon::OnFixedStep() {
    _flown += Time::deltaTime();
    // Checked before the box, so a chakram whose time is up is not thrown back once more.
    if (_flown >= kFlightTime) {
        Land();
        return;
    }
    const Transform* box = transform().parent();
    // Tested in the parent's space, so the box moves and turns with the parent.
    const glm::vec3 local = box ? box->InverseTransformPoint(transform().position()) : transform().position();
    if (InBox(local)) return;
    // Out of the box: back towards a random point near the hero, at once and as
    // long as it stays out.
    if (_rb) _rb->SetVelocity(glm::vec3(0.0f));
    const glm::vec3 hero = Around();
    // The offsets reach beyond the box, so the point aimed at may lie outside it; a later step
    // that finds the chakram out draws again. Its own height is kept as the target's, which keeps
    // the heading level.
    const float a = static_cast<float>(Random::Range(-20, 20));
    const float b = static_cast<float>(Random::Range(-20, 20));
    transform().LookAt({hero.x + a, transform().position().y, hero.z + b});
    if (_rb) _rb->AddImpulse(transform().forward() * kReboundImpulse);
}

void ChakrumBulletWeapon::OnFrame() {
    // Only the model turns, because turning the chakram itself would change the forward direction
    // its impulses use. At 900 degrees a second a frame of 1/60 s turns it by 15.
    if (_spinner) _spinner->transform().Rotate({0.0f, kSpinSpeed * Time::deltaTime(), 0.0f});
}

void ChakrumBulletWeapon::Land() {
    _shootEnemy = nullptr;
    repeated = false;
    gameObject().SetActive(false);
}

void ChakrumBulletWeapon::OnTriggerEnter(Collider& other) {
    // Written before the enemy check, so contacts with other things are logged too.
    ContactLog::Write("chakram contact", other.gameObject().name);
    GameObject& hit = WeaponParent::HitObject(other);
    if (!hit.GetComponent<EnemyController>() || !_shootParent) return;
    ContactLog::Write("col inside");
    _shootParent->HitEnemyOn(hit);
}

}  // namespace wg
