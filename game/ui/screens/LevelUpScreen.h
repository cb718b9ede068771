#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/Screen.h"

namespace wg {

class WeaponsManager;

// The level-up choice over the frozen game: three cards, the owned-items row and
// the reroll buttons. The weapons manager deals the cards and shows or hides it.
class LevelUpScreen : public Screen {
public:
    // The owned-items row: one cell for each weapon and each passive item a run
    // usually gathers.
    static constexpr int kActiveCells = 6;
    static constexpr int kPassiveCells = 6;

    // Which card (0..2) a player who goes on takes; -1 for none. Without one, the
    // first card offered.
    using Chooser = std::function<int(const WeaponsManager&)>;
    Chooser chooser;

    LevelUpScreen() {
        timeScale = 0.0f;
        inputGrace = kResultGrace;
    }

    // The hidden choice screen under `parent`, its cards, cells and reroll buttons
    // handed to `manager`.
    static LevelUpScreen* Build(GameObject& parent, ScreenStack& stack, WeaponsManager& manager);

    static int FirstOffered(const WeaponsManager& manager);

    // Takes the card the chooser picks.
    ScreenAction DefaultAction() override;

private:
    Ref<WeaponsManager> _manager;
};

}  // namespace wg
