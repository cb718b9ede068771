#pragma once

#include <vector>

#include "game/weapons/WeaponParent.h"

namespace wg {

class BulletWeapon;
class ChakrumBulletWeapon;

// The chakram: once per period its one chakram is thrown in a random direction
// from 2 units ahead of the hero. The level object stays on the hero, so the
// chakram's rebound box travels with him.
class ChakrumWeapon : public WeaponParent {
public:
    std::vector<GameObject*> _enemys;            // not read
    std::vector<BulletWeapon*> _bullets;         // not read
    std::vector<EnemyController*> _busyEnemies;  // not read
    float reloadTime = 1.0f;                     // the effective period, each step
    ChakrumBulletWeapon* weapon = nullptr;       // its chakram

    void Init() override;
    void UpdateLogic() override;
    void Shoot() override;
    // Switched off (the hero's death, the next level): the chakram stops and hides.
    void OnDisabled() override;
};

}  // namespace wg
