#pragma once

#include "game/ui/Screen.h"
#include "game/ui/screens/MatchStatsPanel.h"

namespace wg {

class Label;

// The level is done: the chapter and level, the match's statistics, and the button
// that goes on (to a weapon or chapter that the level unlocked, else to the menu).
class LevelFinishedScreen : public Screen {
public:
    Label* caption = nullptr;
    MatchStatsPanel stats;
    Button* finLevelButton = nullptr;
    // Whether going on leaves the match: nothing unlocked waits to be shown. Set by
    // the match screen when it opens this one.
    bool leavesScene = true;

    LevelFinishedScreen() {
        timeScale = 0.0f;
        inputGrace = kResultGrace;
    }

    static LevelFinishedScreen* Build(GameObject& parent, ScreenStack& stack);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(finLevelButton, leavesScene); }
};

}  // namespace wg
