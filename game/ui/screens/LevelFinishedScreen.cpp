#include "game/ui/screens/LevelFinishedScreen.h"

#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

LevelFinishedScreen* LevelFinishedScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "FinLevelScreen", AnchoredBox({0.5f, 0.5f}, kResultSize)));
    auto* screen = Screen::Make<LevelFinishedScreen>(*root, stack);
    Title(*root, 900.0f, "LEVEL COMPLETE!", UiStyle::kYellow);
    screen->caption = Caption(*root);
    UiFactory::MakeImage(*root, "Trophy", AnchoredBox({0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -240.0f}),
                         Picture::Named("trophy"));
    screen->stats = MatchStatsPanel::Build(*root, StatsPlace());
    screen->finLevelButton = ButtonOf(UiFactory::MakeButton(
        *root, "FinLevelButton", AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}), "CONTINUE",
        UiStyle::kGreen, Icon::Named("play")));
    return screen;
}

}  // namespace wg
