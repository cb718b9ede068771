#include "game/weapons/StartingWeapon.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponLoadout.h"

namespace wg {

WeaponTypeParent* StartingWeapon::Choose(PlayerMoveController& hero, WeaponCatalog& catalog) {
    // A developer's battle starts with its own first weapon, whoever the hero is.
    if (WeaponLoadout::active()) {
        hero._baseWeapon = catalog.Find(WeaponLoadout::entries().front().id);
        return hero._baseWeapon;
    }
    const auto& weapons = catalog.heroWeapons();
    int heroId = Settings::GetInt("hero", 0);
    if (heroId < 0 || heroId >= static_cast<int>(weapons.size())) {
        // A stored id the content does not know (an edited or older file) plays hero 0
        // rather than reading past the list.
        if (!weapons.empty()) Log::Warning("Unknown hero " + std::to_string(heroId) + "; playing hero 0");
        heroId = 0;
    }
    if (weapons.empty() || !weapons[static_cast<size_t>(heroId)]) return nullptr;
    WeaponTypeParent* weapon = weapons[static_cast<size_t>(heroId)];
    auto& available = catalog.weaponsList().availableWeapons;
    if (std::find(available.begin(), available.end(), weapon) == available.end()) available.push_back(weapon);
    hero._baseWeapon = weapon;
    return weapon;
}

}  // namespace wg
