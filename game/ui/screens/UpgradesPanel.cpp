#include "game/ui/screens/UpgradesPanel.h"

#include "game/ui/screens/MenuWidgets.h"

namespace wg {

UpgradesPanel* UpgradesPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = MenuWidgets::FramePanel(parent, "UpgradesPanel", "UPGRADES", Icon::Named("sword"),
                                               "Coins buy lasting upgrades of the hero and his weapons.");
    auto* screen = Screen::Make<UpgradesPanel>(*root, stack);
    screen->close = MenuWidgets::CloseButton(*root->FindChild("Card"), true);
    return screen;
}

}  // namespace wg
