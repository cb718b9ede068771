/*
 * Builds the panel shown when a level is completed and hands back the screen with its caption,
 * statistics and button fields filled in. Build hides the root first, then adds the title, trophy,
 * statistics, reward line and CONTINUE button as children of it. The default action reads
 * finLevelButton and leavesScene when it is asked for, so leavesScene may still be changed after
 * Build.
 */
#include "game/ui/screens/LevelFinishedScreen.h"

#include <string>

#include "game/match/MatchManager.h"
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
    GameObject* reward = UiFactory::MakeRect(*root, "Reward", OfferPlace());
    UiFactory::MakeImage(*reward, "Icon", AnchoredBox({0.5f, 0.5f}, {70.0f, 70.0f}, {-250.0f, 0.0f}),
                         Picture::Named("hero"));
    // The amount comes from MatchManager's constant, so the text follows a change there. It is
    // composed once, at build time.
    Text(
        *reward, "Text", AnchoredBox({0.5f, 0.5f}, {480.0f, 100.0f}, {30.0f, 0.0f}),
        std::string("+").append(std::to_string(MatchManager::kLevelExperience)).append(" ACCOUNT EXPERIENCE"),
        UiStyle::kFontBody, TextAlign::MiddleLeft, UiStyle::kGreen);
    screen->finLevelButton = ButtonOf(UiFactory::MakeButton(
        *root, "FinLevelButton", AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}), "CONTINUE",
        UiStyle::kGreen, Icon::Named("play")));
    return screen;
}

}  // namespace wg
