#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/weapons/ActiveItemSO.h"
#include "game/weapons/WeaponInfo.h"

namespace wg {

struct WeaponKind;

// The values a designer sets on one level object, and its card.
struct WeaponLevelData {
    float damage = 0.0f;
    float hitForce = 0.0f;
    float upForce = 0.0f;
    float frequency = 1.0f;
    float rotateSpeed = 0.0f;
    float slowEffect = 0.0f;
    float flySpeed = 0.0f;
    float reach = 1.0f;  // radius of the hit zone (swing, shield, thrown axe)
    std::string attackAudio;
    WeaponInfo info;
    std::any kindFields;  // the record of the kind's own fields, when it has any
};

// One weapon type of the content (kind "weapon").
struct WeaponKindData {
    std::string id;
    const WeaponKind* kind = nullptr;  // which component its level objects carry
    bool active = true;
    std::shared_ptr<const ActiveItemSO> levelTable;  // may be absent
    std::array<WeaponLevelData, 3> levels;
    std::any kindFields;  // the record of the kind's own type fields, when it has any
};

// Which weapon types a battle offers (kind "weaponsList", id "main"); each hero's own
// starting weapon is in his record (content/heroes.json).
struct WeaponsListData {
    std::vector<std::string> allWeapons;
    std::vector<std::string> availableWeapons;
};

}  // namespace wg
