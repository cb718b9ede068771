#include "game/ui/screens/WinScreen.h"

#include "game/replay/WatchReplayButton.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

WinScreen* WinScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "WinScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 1000.0f})));
    auto* screen = Screen::Make<WinScreen>(*root, stack);
    Title(*root, 820.0f, "VICTORY!", UiStyle::kYellow);
    GameObject* results =
        UiFactory::MakeRect(*root, "Results", AnchoredBox({0.5f, 1.0f}, {320.0f, 360.0f}, {0.0f, -220.0f}));
    screen->finTime = Counter(*results, "Time", Icon::Named("clock"), UiStyle::kText, 0.0f);
    screen->finTime->text = "00:00";
    screen->kills = Counter(*results, "Kills", Icon::Named("skull"), UiStyle::kText, -90.0f);
    screen->coins = Counter(*results, "Coins", Icon::Named("coin"), UiStyle::kYellow, -180.0f);
    screen->gems = Counter(*results, "Gems", Icon::Named("gem"), UiStyle::kBlue, -270.0f);

    const RectAnchoring group = AnchoredBox({0.5f, 0.0f}, {600.0f, 160.0f}, {0.0f, 60.0f});
    screen->nextWaveObj = UiFactory::MakeRect(*root, "NextWave", group);
    screen->nextWaveButton =
        ButtonOf(UiFactory::MakeButton(*screen->nextWaveObj, "NextWaveButton", FillParent(), "NEXT WAVE"));
    screen->finWaveObj = UiFactory::MakeRect(*root, "FinWave", group);
    screen->finLevelButton = ButtonOf(
        UiFactory::MakeButton(*screen->finWaveObj, "FinLevelButton", FillParent(), "FINISH", UiStyle::kBlue));
    WatchReplayButton::AddTo(*screen->finWaveObj,
                             AnchoredBox({0.5f, 1.0f}, {600.0f, 130.0f}, {0.0f, 150.0f}));
    return screen;
}

ScreenAction WinScreen::DefaultAction() {
    if (finWaveObj && finWaveObj->activeSelf()) return ScreenAction::Pressing(finLevelButton, true);
    return ScreenAction::Pressing(nextWaveButton);
}

}  // namespace wg
