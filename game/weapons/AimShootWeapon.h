#pragma once

#include <vector>

#include "game/weapons/WeaponParent.h"

namespace wg {

class BulletWeapon;

// The aimed shot: once per period, while anything can be aimed at, a volley of
// every projectile under the level object; each takes the nearest enemy no
// earlier projectile of the volley took, flies at it and passes through all it
// touches. The projectiles fly in the world: the weapon does not follow the hero.
class AimShootWeapon : public WeaponParent {
public:
    std::vector<GameObject*> _enemys;            // not read
    std::vector<BulletWeapon*> _bullets;         // in the order they registered
    std::vector<EnemyController*> _busyEnemies;  // taken by this volley
    float reloadTime = 1.0f;                     // the effective period, each step

    void Init() override;
    void UpdateLogic() override;
    void Shoot() override;
    // Switched off (the hero's death, the next level): no projectile flies on.
    void OnDisabled() override;
};

}  // namespace wg
