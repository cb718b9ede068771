#include "game/ui/screens/LoseScreen.h"

#include "game/replay/WatchReplayButton.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

LoseScreen* LoseScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "LoseScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 800.0f})));
    auto* screen = Screen::Make<LoseScreen>(*root, stack);
    Title(*root, 820.0f, "DEFEAT", UiStyle::kRed);
    GameObject* results =
        UiFactory::MakeRect(*root, "Results", AnchoredBox({0.5f, 1.0f}, {320.0f, 270.0f}, {0.0f, -220.0f}));
    screen->kills = Counter(*results, "Kills", Icon::Named("skull"), UiStyle::kText, 0.0f);
    screen->coins = Counter(*results, "Coins", Icon::Named("coin"), UiStyle::kYellow, -90.0f);
    screen->gems = Counter(*results, "Gems", Icon::Named("gem"), UiStyle::kBlue, -180.0f);
    screen->backToMenu = ButtonOf(
        UiFactory::MakeButton(*root, "BackToMenu", AnchoredBox({0.5f, 0.0f}, {600.0f, 160.0f}, {0.0f, 60.0f}),
                              "MENU", UiStyle::kBlue, Icon::Named("home")));
    // Between the counters and the way back.
    WatchReplayButton::AddTo(*root, AnchoredBox({0.5f, 0.0f}, {600.0f, 80.0f}, {0.0f, 236.0f}));
    return screen;
}

}  // namespace wg
