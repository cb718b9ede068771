/*
 * Takes a weapon or passive item through its three levels, swapping which level object is active
 * and reporting to WeaponsManager. The first Upgrade adds the item to the owned list, and the
 * third takes it out of the offer pool; further calls change nothing.
 */
#include "game/weapons/WeaponTypeParent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

void WeaponTypeParent::OnCreated() {
    _level = 0;
    isBaseWeapon = false;
    // A fresh copy shows no level object until its first Upgrade; the child count bounds the loop
    // for objects with fewer than three.
    for (int i = 0; i < 3 && i < gameObject().childCount(); ++i) gameObject().GetChild(i)->SetActive(false);
}

void WeaponTypeParent::Upgrade() {
    WeaponsManager* manager = WeaponsManager::Instance;
    switch (_level) {
        case 0:
            if (level1) level1->SetActive(true);
            if (manager) manager->_boughtWeapons.push_back(this);
            break;
        case 1:
            if (level1) level1->SetActive(false);
            if (level2) level2->SetActive(true);
            break;
        case 2:
            Log::Info("3");
            if (level2) level2->SetActive(false);
            if (level3) level3->SetActive(true);
            if (manager) {
                auto& pool = manager->_copiesWeapons;
                if (auto it = std::find(pool.begin(), pool.end(), this); it != pool.end()) pool.erase(it);
                // Fewer than three cards could be drawn: the hero stops levelling.
                if (pool.size() <= 2 && PlayerMoveController::Instance)
                    PlayerMoveController::Instance->MaxLevel();
            }
            break;
        default:
            return;
    }
    // _level still holds the old value here, so the first Upgrade reads record 0, the record of
    // level 1.
    if (_level < static_cast<std::int32_t>(weaponsLevels.size()))
        curInfo = weaponsLevels[static_cast<size_t>(_level)];
    ++_level;
}

void WeaponTypeParent::SetAsBase() {
    isBaseWeapon = true;
    Upgrade();
}

WeaponInfo WeaponTypeParent::ReturnInfo() {
    if (_level < 0 || _level >= static_cast<std::int32_t>(weaponsLevels.size())) return {};
    WeaponInfo& info = weaponsLevels[static_cast<size_t>(_level)];
    info.Level = _level + 1;
    return info;
}

}  // namespace wg
