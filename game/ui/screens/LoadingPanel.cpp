/*
 * Builds the cover shown while a battle loads and moves its bar. The bar follows a clock, not the
 * real progress of the load: OnEnabled sets it to zero and OnFrame adds a share of the menu's
 * waiting time each frame. The chapter label is left empty for others to fill.
 */
#include "game/ui/screens/LoadingPanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/menu/MenuManager.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

namespace {

// The bar fills over the menu's wait before the load, which then takes what it takes.
constexpr float kFillSeconds = MenuManager::kLoadingWait;

}  // namespace

LoadingPanel* LoadingPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "LoadingPanel", FillParent(), MenuWidgets::kCardDeep, 0.0f));
    auto* screen = Screen::Make<LoadingPanel>(*root, stack);
    GameObject* middle = UiFactory::MakeRect(*root, "Middle", AnchoredBox({0.5f, 0.5f}, {900.0f, 500.0f}));
    UiFactory::MakeImage(*middle, "Icon", AnchoredBox({0.5f, 1.0f}, {200.0f, 200.0f}),
                         Picture::Named("sword"));
    screen->chapter = MenuWidgets::Strong(Text(*middle, "Chapter",
                                               AnchoredBox({0.5f, 0.5f}, {900.0f, 110.0f}, {0.0f, 10.0f}), "",
                                               90.0f, TextAlign::MiddleCenter, UiStyle::kYellow));
    Text(*middle, "Loading", AnchoredBox({0.5f, 0.5f}, {900.0f, 70.0f}, {0.0f, -80.0f}),
         "LOADING THE BATTLE...", 44.0f, TextAlign::MiddleCenter, MenuWidgets::kMuted);
    screen->battleLoadingSlider =
        UiFactory::MakeSlider(*middle, "Bar", AnchoredBox({0.5f, 0.0f}, {640.0f, 40.0f}, {0.0f, 20.0f}),
                              UiStyle::kGreen)
            ->GetComponent<Slider>();
    return screen;
}

// Starts the bar from empty each time the panel is shown; otherwise a second showing would begin
// with the bar where the last one left it.
void LoadingPanel::OnEnabled() {
    Screen::OnEnabled();
    if (battleLoadingSlider) battleLoadingSlider->SetValue(0.0f);
}

// Adds the frame's share of kFillSeconds, so after half that time the bar stands at 0.5. Unscaled
// time keeps it moving even when the game's time is slowed or stopped, and the cap holds it at 1
// if the load takes longer than the wait.
void LoadingPanel::OnFrame() {
    if (battleLoadingSlider)
        battleLoadingSlider->SetValue(
            std::min(1.0f, battleLoadingSlider->value() + Time::unscaledDeltaTime() / kFillSeconds));
}

}  // namespace wg
