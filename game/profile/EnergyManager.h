#pragma once

#include "engine/core/Component.h"
#include "game/profile/EnergyRecoverData.h"

namespace wg {

class MenuManager;

// Energy on the menu's object: one unit comes back per minute of real time while the
// menu is open, and the time away from it (a match, the game closed) is credited on
// return as the nearest whole number of minutes; the store caps the balance at 50.
// A match costs 10.
class EnergyManager : public Component {
public:
    static constexpr int kMatchCost = 10;
    static constexpr float kStepSeconds = 60.0f;
    static constexpr float kCheckPeriod = 1.0f;

    EnergyRecoverData _energyRecoverData;
    MenuManager* _menuManager = nullptr;

    // The regeneration step: more than a minute since the last step or spend gains the
    // nearest whole number of minutes (a half going to the even neighbour) and restarts
    // the count. A moment in the future (the clock was set back) gains nothing and
    // restarts the count from now, so regeneration goes on.
    void CheckEnergy();
    // Takes a match's 10 energy (the caller has made sure they are there) and restarts
    // the count.
    void SpendEnergy();
    // Whole seconds until the check that brings the next unit; 0 at full energy.
    int SecondsToNextUnit() const;

    void OnCreated() override;
    // Checks at once and then every second while enabled.
    void OnEnabled() override;
};

}  // namespace wg
