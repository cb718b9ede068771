/*
 * Builds the hidden pause menu with a title, the settings and two buttons. Resume is wired here to
 * close the screen, while the menu button is handed back without a handler for the owner to bind.
 */
#include "game/ui/screens/PauseScreen.h"

#include "game/ui/screens/ScreenWidgets.h"
#include "game/ui/screens/SettingsPanel.h"

namespace wg {

using namespace ScreenWidgets;

PauseScreen* PauseScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "PauseScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 1080.0f})));
    auto* screen = Screen::Make<PauseScreen>(*root, stack);
    Title(*root, 820.0f, "PAUSE");
    screen->settings = SettingsPanel::Build(*root, -190.0f);
    screen->resume = ButtonOf(
        UiFactory::MakeButton(*root, "Resume", AnchoredBox({1.0f, 0.0f}, {390.0f, 150.0f}, {-40.0f, 50.0f}),
                              "RESUME", UiStyle::kGreen, Icon::Named("play")));
    // The listener is registered with the screen as its owner and captures the raw screen pointer,
    // so it must not be called after the screen is gone.
    screen->resume->onClick.AddListener(*screen, [screen] { screen->Close(); });
    screen->menu = ButtonOf(UiFactory::MakeButton(*root, "BackToMenu",
                                                  AnchoredBox({0.0f, 0.0f}, {390.0f, 150.0f}, {40.0f, 50.0f}),
                                                  "MENU", UiStyle::kBlue, Icon::Named("home")));
    return screen;
}

}  // namespace wg
