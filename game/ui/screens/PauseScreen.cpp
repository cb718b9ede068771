#include "game/ui/screens/PauseScreen.h"

#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

PauseScreen* PauseScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "PauseScreen", AnchoredBox({0.5f, 0.5f}, {800.0f, 700.0f})));
    auto* screen = Screen::Make<PauseScreen>(*root, stack);
    Title(*root, 720.0f, "PAUSE");
    screen->resume = ButtonOf(
        UiFactory::MakeButton(*root, "Resume", AnchoredBox({0.5f, 0.5f}, {560.0f, 150.0f}, {0.0f, 20.0f}),
                              "RESUME", UiStyle::kGreen, Icon::Named("play")));
    screen->resume->onClick.AddListener(*screen, [screen] { screen->Close(); });
    screen->menu = ButtonOf(UiFactory::MakeButton(*root, "BackToMenu",
                                                  AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}),
                                                  "MENU", UiStyle::kBlue, Icon::Named("home")));
    return screen;
}

}  // namespace wg
