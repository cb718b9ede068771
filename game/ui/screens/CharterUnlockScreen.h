#pragma once

#include <string>

#include "game/ui/Screen.h"

namespace wg {

class Label;

// The chapter played is finished and the next one opens: says which, and leads back
// to the menu, where it can be chosen.
class CharterUnlockScreen : public Screen {
public:
    Label* title = nullptr;
    Label* text = nullptr;
    Button* backToMenu = nullptr;

    CharterUnlockScreen() {
        timeScale = 0.0f;
        inputGrace = kResultGrace;
    }

    static CharterUnlockScreen* Build(GameObject& parent, ScreenStack& stack);
    // For chapter `charter` (1-based) opened by finishing the one before it.
    void ShowCharter(int charter);
    static std::string TitleFor(int charter);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(backToMenu, true); }
};

}  // namespace wg
