#pragma once

#include "game/ui/Screen.h"
#include "game/ui/screens/MatchStatsPanel.h"

namespace wg {

class Label;
class WinScreenFlow;

// The lose screen: the field goes on in slow motion behind it. The chapter and level,
// the wave track with the lost wave marked, the match's statistics, the revive offer
// for gems with the balance beside it, the chest and the way back to the menu.
class LoseScreen : public Screen {
public:
    static constexpr int kRevivePrice = 10;

    Label* caption = nullptr;
    WinScreenFlow* track = nullptr;
    MatchStatsPanel stats;
    Button* reviveGems = nullptr;
    Label* balance = nullptr;  // "You have 12 gems"
    Button* chest = nullptr;
    Button* backToMenu = nullptr;

    LoseScreen() {
        timeScale = 0.1f;
        inputGrace = kResultGrace;
    }

    static LoseScreen* Build(GameObject& parent, ScreenStack& stack);
    // Says what the player has against the revive's price.
    void ShowBalance(int gems);

    // A player who goes on declines the revive and goes back to the menu.
    ScreenAction DefaultAction() override { return ScreenAction::Pressing(backToMenu, true); }
    // The revive, while the profile holds its price.
    ScreenAction PaidOffer() override;
    float showingSeconds() const override;
};

}  // namespace wg
