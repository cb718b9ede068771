#include "game/ui/screens/LevelsPanel.h"

#include "game/ui/screens/MenuWidgets.h"

namespace wg {

LevelsPanel* LevelsPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = MenuWidgets::FramePanel(parent, "LevelsPanel", "LEVELS", Icon::Named("trophy"),
                                               "Every chapter's levels, and which one the next match plays.");
    auto* screen = Screen::Make<LevelsPanel>(*root, stack);
    screen->close = MenuWidgets::CloseButton(*root->FindChild("Card"), true);
    return screen;
}

}  // namespace wg
