#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wg {

class EnemyController;
class ParticleSystem;
class Rigidbody;
class Transform;
class WeaponParent;

// The chakram itself, a rigid body with a trigger collider and a direct child of
// the chakram level object. A throw sends it in a random direction with an
// impulse of 3 x flySpeed for 4 s; whenever it leaves the box around the hero
// (-9 to 9 across, -14 to 12 along, in its parent's axes) it is sent back with an
// impulse of 3 towards a random point near him. It hits everything it touches,
// with its weapon's hit, and flies on. A new throw cuts a flight still going.
class ChakrumBulletWeapon : public Component {
public:
    std::vector<EnemyController*> _enemys;  // not read
    Transform* _player = nullptr;
    WeaponParent* _shootParent = nullptr;
    Ref<GameObject> _shootEnemy;                  // never chosen; cleared after a flight
    EnemyController* _enemyController = nullptr;  // not read
    Rigidbody* _rb = nullptr;
    float distance = 100000.0f;  // not read
    bool repeated = false;       // cleared after a flight
    Collider* _collider = nullptr;
    ParticleSystem* _miss = nullptr;  // not used
    GameObject* _spinner = nullptr;   // the model, turned as it flies

    static constexpr float kFlightTime = 4.0f;
    static constexpr float kReboundImpulse = 3.0f;

    // Whether a point in the parent's axes lies inside the rebound box.
    static bool InBox(const glm::vec3& local);

    void OnCreated() override;
    void Shoot();
    void OnFixedStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool flying() const;
    float flightTime() const { return _flown; }

private:
    glm::vec3 Around() const;
    void Land();

    float _flown = 0.0f;
};

}  // namespace wg
