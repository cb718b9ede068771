#pragma once

#include "game/ui/Screen.h"

namespace wg {

class ShopController;

// The menu's panel of the upgrade shop, between the balances and the tabs: a tile per
// upgrade (its picture, name and owned level), the chosen one's view (picture, name,
// level of its maximum, what a level adds) and the buy button with the price, usable or
// faded; upright the tiles sit over the view, in a wide window beside it.
class UpgradesPanel : public Screen {
public:
    Button* close = nullptr;  // bound by the menu to its home panel
    ShopController* shop = nullptr;
    // The first-play pointer at the buy button (hidden): its press buys the first health level.
    GameObject* tutorBuy = nullptr;

    UpgradesPanel() { trapsInput = false; }

    // `parent` is the menu's area between its top bar and its tabs.
    static UpgradesPanel* Build(GameObject& parent, ScreenStack& stack);

    // Home: the autopilot never spends coins here.
    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
};

}  // namespace wg
