#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/weapons/WeaponInfo.h"

namespace wg {

// A weapon or passive kind: an object with exactly three children, the level
// objects of levels 1, 2 and 3, at most one of them active.
//
// The content's weapon types are prototypes: WeaponTypeParent objects outside
// every scene that carry the display records, the `active` flag and `prefab`,
// the builder of the whole object tree. A battle copies a prototype by
// instantiating its prefab; lists of available weapons and the hero's starting
// weapon name prototypes, and copies point back at theirs through `source`.
class WeaponTypeParent : public Component {
public:
    bool active = true;  // a weapon; false for a passive item
    GameObject* level1 = nullptr;
    GameObject* level2 = nullptr;
    GameObject* level3 = nullptr;
    std::int32_t _level = 0;  // times taken, 0 (not owned) to 3
    WeaponInfo curInfo;
    std::vector<WeaponInfo> weaponsLevels;
    bool isBaseWeapon = false;

    std::string id;                            // content id ("sword", "axe", ...)
    Template prefab;                           // builds a copy of this type
    const WeaponTypeParent* source = nullptr;  // the prototype a copy was built from

    void OnCreated() override;

    void Upgrade();
    void SetAsBase();
    // The record of the level the next Upgrade would give, with Level written.
    WeaponInfo ReturnInfo();

    // The prototype of this type: itself for a prototype, `source` for a copy.
    const WeaponTypeParent* Prototype() const { return source ? source : this; }
};

}  // namespace wg
