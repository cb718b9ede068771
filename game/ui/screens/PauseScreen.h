#pragma once

#include "game/ui/Screen.h"

namespace wg {

// The pause menu: game time stands still until the player resumes or leaves for
// the menu. Resuming closes it.
class PauseScreen : public Screen {
public:
    Button* resume = nullptr;
    Button* menu = nullptr;  // bound by the match screen

    PauseScreen() { timeScale = 0.0f; }

    // A hidden pause menu under `parent`.
    static PauseScreen* Build(GameObject& parent, ScreenStack& stack);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(resume); }
};

}  // namespace wg
