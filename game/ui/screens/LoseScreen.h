#pragma once

#include "game/ui/Screen.h"

namespace wg {

class Label;

// The lose screen: the field goes on in slow motion behind it; kills, coins and
// gems of the match, and the way back to the menu.
class LoseScreen : public Screen {
public:
    Label* kills = nullptr;
    Label* coins = nullptr;
    Label* gems = nullptr;
    Button* backToMenu = nullptr;

    LoseScreen() { timeScale = 0.1f; }

    static LoseScreen* Build(GameObject& parent, ScreenStack& stack);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(backToMenu, true); }
};

}  // namespace wg
