#include "game/ui/screens/HeroShopPanel.h"

#include "game/ui/screens/MenuWidgets.h"

namespace wg {

HeroShopPanel* HeroShopPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = MenuWidgets::FramePanel(parent, "HeroShopPanel", "HEROES", Icon::Named("hero"),
                                               "Heroes to buy with coins or gems, and the one who fights.");
    auto* screen = Screen::Make<HeroShopPanel>(*root, stack);
    screen->close = MenuWidgets::CloseButton(*root->FindChild("Card"), true);
    return screen;
}

}  // namespace wg
