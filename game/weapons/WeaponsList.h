#pragma once

#include <vector>

namespace wg {

class WeaponTypeParent;

// The content record listing weapon types (prototypes, see WeaponTypeParent).
// It lives for the whole run; additions to availableWeapons are made in memory
// and are seen by every later battle.
struct WeaponsList {
    std::vector<WeaponTypeParent*> allWeapons;        // nothing reads it
    std::vector<WeaponTypeParent*> availableWeapons;  // the types a battle can offer
};

}  // namespace wg
