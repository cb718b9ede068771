#pragma once

#include "game/ui/Screen.h"

namespace wg {

class SettingsPanel;

// The pause menu: game time stands still until the player resumes or leaves for
// the menu. Resuming closes it. It carries the settings.
class PauseScreen : public Screen {
public:
    Button* resume = nullptr;
    Button* menu = nullptr;  // bound by the match screen
    SettingsPanel* settings = nullptr;

    PauseScreen() { timeScale = 0.0f; }

    // A hidden pause menu under `parent`.
    static PauseScreen* Build(GameObject& parent, ScreenStack& stack);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(resume); }
};

}  // namespace wg
