#pragma once

#include <string>

#include "game/ui/Screen.h"

namespace wg {

class Label;

// Opened when a payment in gems falls short: it says what was asked against what
// the player has, and how gems come in. Gems are only found in battle, so that is
// all it offers; closing it changes nothing. It leaves game time as the screen it
// covers set it, and closes with that screen or when a payment goes through.
class GetGemsScreen : public Screen {
public:
    Label* shortfall = nullptr;  // "This costs 10 gems; you have 4."
    Label* ways = nullptr;
    Button* close = nullptr;

    static GetGemsScreen* Build(GameObject& parent, ScreenStack& stack);

    // Shows the screen for a price of `price` gems with `balance` in hand.
    void Offer(int price, int balance);
    static std::string Shortfall(int price, int balance);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
};

}  // namespace wg
