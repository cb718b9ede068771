#pragma once

#include <string>

#include "game/ui/Screen.h"

namespace wg {

// A first-play tutorial panel: a line of help over the frozen game. Its OK button
// dismisses it; a panel without one (the skill panel) is dismissed by what it
// teaches, from outside: such a panel lets presses through to it.
class TutorialScreen : public Screen {
public:
    Button* ok = nullptr;
    Button* dismissedBy = nullptr;  // the control outside the panel whose use closes it

    TutorialScreen() { timeScale = 0.0f; }

    // A hidden panel named `name` under `parent`, saying `text`.
    static TutorialScreen* Build(GameObject& parent, ScreenStack& stack, const std::string& name,
                                 const std::string& text, bool withButton);

    ScreenAction DefaultAction() override;
};

}  // namespace wg
