#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wg {

class PlayerMoveController;
class WeaponCatalog;

// Applies the player's choice of hero (stored under "hero" by the hero shop) when the
// battle's hero is created: shows that hero's model, the one the controller then drives,
// and gives him that hero's starting weapon, added once to the weapons the battle can
// offer. A stored id that names none of the heroes (an edited or older profile) plays
// hero 0. It sits on the hero before his controller, so the controller dresses the
// model it has shown.
class HeroManager : public Component {
public:
    float heroId = 0.0f;  // the chosen hero, as applied
    // The models of heroes 0 to 3, children of the hero, who is their one parent.
    std::vector<GameObject*> heroModels;
    // The run's weapon list and each hero's starting weapon.
    WeaponCatalog* weapons = nullptr;
    PlayerMoveController* hero = nullptr;

    // Hides every model but the chosen hero's, which becomes the hero's model.
    void ChooseSkin();
    // Makes the chosen hero's weapon the hero's starting weapon.
    void ChooseWeapon();

    // The stored hero id when it names one of `count` heroes, else 0.
    static int StoredHero(int count);

    void OnCreated() override;
};

}  // namespace wg
