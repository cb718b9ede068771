#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wg {

class AimShootWeapon;
class EnemyController;
class ParticleSystem;
class Rigidbody;
class Transform;

// One projectile of an aimed shot: a rigid body with a trigger collider. Shot, it
// is held 2 units ahead of the hero for 0.1 s while it takes its target, gets an
// impulse of 5 / period towards it (or a random heading when there is none) and
// flies for 0.9 x period, so it covers the same ground at any period. It hits
// every enemy it touches on the way, with its weapon's hit, and puffs (`_miss`)
// where it hits and where it ends.
class BulletWeapon : public Component {
public:
    std::vector<EnemyController*> _enemys;  // what could be aimed at, at the shot
    Transform* _player = nullptr;
    AimShootWeapon* _shootParent = nullptr;
    Ref<GameObject> _shootEnemy;  // flown at; empty after each flight
    EnemyController* _enemyController = nullptr;
    Rigidbody* _rb = nullptr;
    float distance = 100000.0f;
    bool repeated = false;  // distances from the projectile instead of the hero
    Collider* _collider = nullptr;
    ParticleSystem* _miss = nullptr;

    // The height above the hero's and the enemies' feet at which projectiles fly.
    static constexpr float kFlightHeight = 1.0f;

    // Registers with the weapon above it and hides.
    void OnCreated() override;
    void Shoot();
    // Ends the flight where it is: hidden, the puff played there.
    void Land();
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool flying() const;
    // Seconds of its flight, and how long the flight lasts.
    float flightTime() const { return _flown; }
    float flightLength() const { return _length; }

private:
    glm::vec3 Muzzle() const;
    void Puff();

    float _held = 0.0f;
    float _flown = 0.0f;
    float _length = 0.0f;
};

}  // namespace wg
