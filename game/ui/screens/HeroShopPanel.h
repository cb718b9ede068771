#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/menu/PriceType.h"
#include "game/ui/Screen.h"

namespace wg {

class HeroShopController;

// The menu's panel of the hero shop, between the balances and the tabs: the hero on
// view stands on the menu's stage in a window of the panel, his picture, name and
// price beside him; under him a card per hero (picture, name, price until owned, the
// chosen one marked), his skill and weapon, and the buy or select button. Upright the
// cards are under the hero, in a wide window on his right.
class HeroShopPanel : public Screen {
public:
    // What a hero's card shows.
    struct Hero {
        std::string name;
        Picture picture;
        int price = 0;
        PriceType priceType = PriceType::Coins;
        std::string skillName;
        Picture skill;
        std::string weaponName;
        Picture weapon;
    };

    Button* close = nullptr;  // bound by the menu to its home panel
    HeroShopController* shop = nullptr;

    HeroShopPanel() { trapsInput = false; }

    // `parent` is the menu's area between its top bar and its tabs.
    static HeroShopPanel* Build(GameObject& parent, ScreenStack& stack, const std::vector<Hero>& heroes);

    // Home: the autopilot neither buys nor selects.
    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
};

}  // namespace wg
