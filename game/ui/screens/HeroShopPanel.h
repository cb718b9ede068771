#pragma once

#include "game/ui/Screen.h"

namespace wg {

// The menu's panel of the hero shop, between the balances and the tabs: its frame, title and
// the way back home.
class HeroShopPanel : public Screen {
public:
    Button* close = nullptr;  // bound by the menu to its home panel

    HeroShopPanel() { trapsInput = false; }

    // `parent` is the menu's area between its top bar and its tabs.
    static HeroShopPanel* Build(GameObject& parent, ScreenStack& stack);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
};

}  // namespace wg
