#pragma once

namespace wg {

class PlayerMoveController;
class WeaponCatalog;
class WeaponTypeParent;

// Gives the hero the starting weapon of the hero the player chose (stored
// under "hero"; hero 0 when none was chosen), adding it to the battle's
// available weapons when the designers did not list it.
class StartingWeapon {
public:
    // The chosen weapon's prototype, or null when the content has none.
    static WeaponTypeParent* Choose(PlayerMoveController& hero, WeaponCatalog& catalog);
};

}  // namespace wg
