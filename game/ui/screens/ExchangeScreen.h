#pragma once

#include <vector>

#include "game/ui/Screen.h"

namespace wg {

// Gems for coins, at 100 coins a gem: a few offers of growing size. An offer the gem
// balance cannot pay looks faded and takes no press.
class ExchangeScreen : public Screen {
public:
    struct Offer {
        int gems = 0;
        Button* button = nullptr;  // bound by the menu to GemsToGold(gems)
    };

    std::vector<Offer> offers;
    Button* close = nullptr;

    static ExchangeScreen* Build(GameObject& parent, ScreenStack& stack, const std::vector<int>& gemOffers,
                                 int coinsPerGem);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Redraw();
};

}  // namespace wg
