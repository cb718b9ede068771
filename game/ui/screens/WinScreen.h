#pragma once

#include "game/ui/Screen.h"

namespace wg {

class Label;

// The win screen over the frozen game: the time played, kills, coins and gems, and
// either the next-wave group or, when the level is done, the finish group.
class WinScreen : public Screen {
public:
    Label* finTime = nullptr;
    Label* kills = nullptr;
    Label* coins = nullptr;
    Label* gems = nullptr;
    GameObject* nextWaveObj = nullptr;
    Button* nextWaveButton = nullptr;
    GameObject* finWaveObj = nullptr;  // the level is finished
    Button* finLevelButton = nullptr;

    WinScreen() { timeScale = 0.0f; }

    static WinScreen* Build(GameObject& parent, ScreenStack& stack);

    // On to the next wave, or, with the finish group up, finishing the level, which
    // leaves the match.
    ScreenAction DefaultAction() override;
};

}  // namespace wg
