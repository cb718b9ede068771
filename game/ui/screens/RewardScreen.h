#pragma once

#include <vector>

#include "game/ui/Screen.h"

namespace wg {

class RewardCell;

// The daily reward: six days as cells (the claimed ones checked, today's lit up) and
// the claim button.
class RewardScreen : public Screen {
public:
    struct Day {
        int amount = 0;
        int priceType = 1;  // 0 gems, 1 coins
    };

    std::vector<RewardCell*> cells;
    Button* claim = nullptr;  // bound by the menu to the rewards' Claim

    // `reward` is the daily reward's layer; the screen is built hidden inside it.
    static RewardScreen* Build(GameObject& reward, ScreenStack& stack, const std::vector<Day>& days);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(claim); }
};

}  // namespace wg
