#pragma once

#include "game/ui/Screen.h"

namespace wg {

class EnergyManager;
class Label;

// Comes over the menu when a match needs more energy than there is: the balance, when
// the next unit comes, and a full bar for 10 gems. It counts down while it is up.
class NoEnergyPanel : public Screen {
public:
    Label* energy = nullptr;   // "5/50"
    Label* next = nullptr;     // "Next in 0:42"
    Button* refill = nullptr;  // bound by the menu to AddEnergyGems
    Button* close = nullptr;   // bound by the menu to its home panel
    EnergyManager* energyManager = nullptr;

    static NoEnergyPanel* Build(GameObject& parent, ScreenStack& stack);

    // Back to the menu once a match can be paid; a refill when gems pay for it; with
    // neither, nothing: a player waits for the energy to come back.
    ScreenAction DefaultAction() override;

    // "0:42"
    static std::string Countdown(int seconds);

    void OnEnabled() override;
    void OnFrame() override;

private:
    void Redraw();
};

}  // namespace wg
