/*
 * Lays out the win screen and answers two questions about it: which button moves on, and how long
 * its wave track needs. Build creates two pairs of alternatives, each pair sharing one place: the
 * heal offer and its used state, and the next-wave and finish groups. The code that shows the
 * screen picks one of each pair by switching objects on and off. DefaultAction reads that choice
 * back from the finish group, so no separate flag has to be kept in step.
 */
#include "game/ui/screens/WinScreen.h"

#include "game/replay/WatchReplayButton.h"
#include "game/ui/WinScreenFlow.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

WinScreen* WinScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "WinScreen", AnchoredBox({0.5f, 0.5f}, kResultSize)));
    auto* screen = Screen::Make<WinScreen>(*root, stack);
    Title(*root, 900.0f, "VICTORY!", UiStyle::kYellow);
    screen->caption = Caption(*root);
    screen->track = WinScreenFlow::Build(*root, TrackPlace(), false);
    screen->stats = MatchStatsPanel::Build(*root, StatsPlace());

    // One row holds the heart, the health bar and, at its right end, the heal offer or its used
    // state.
    GameObject* row = UiFactory::MakeRect(*root, "Health", OfferPlace());
    UiFactory::MakeImage(*row, "Icon", AnchoredBox({0.0f, 0.5f}, {70.0f, 70.0f}, {30.0f, 0.0f}),
                         Picture::Named("heart"));
    screen->health = UiFactory::MakeSlider(*row, "HealthSlider",
                                           AnchoredBox({0.0f, 0.5f}, {400.0f, 40.0f}, {120.0f, 0.0f}),
                                           UiStyle::kRed, 100.0f)
                         ->GetComponent<Slider>();
    // Same box as the "Healed" object below, so just one of the two should be up at a time. Build
    // leaves this one up and hides the other.
    screen->healOffer =
        UiFactory::MakeRect(*row, "HealOffer", AnchoredBox({1.0f, 0.5f}, {340.0f, 120.0f}, {-30.0f, 0.0f}));
    // Buttons sized, not stretched: a button's icon takes its size from the button's own.
    screen->healGems = ButtonOf(UiFactory::MakeButton(*screen->healOffer, "HealGems",
                                                      AnchoredBox({0.5f, 0.5f}, {340.0f, 120.0f}), "HEAL 10",
                                                      UiStyle::kPurple, Icon::Named("gem")));
    screen->healed = Hidden(
        UiFactory::MakeRect(*row, "Healed", AnchoredBox({1.0f, 0.5f}, {340.0f, 120.0f}, {-30.0f, 0.0f})));
    UiFactory::MakeImage(*screen->healed, "Icon", AnchoredBox({0.0f, 0.5f}, {70.0f, 70.0f}, {20.0f, 0.0f}),
                         Picture::Named("check"));
    Text(*screen->healed, "Text", AnchoredBox({0.0f, 0.5f}, {240.0f, 120.0f}, {100.0f, 0.0f}), "HEALED",
         UiStyle::kFontBody, TextAlign::MiddleLeft, UiStyle::kGreen);

    screen->chest = ChestButton(*root);
    // Both groups take this one place, and each button takes the group's full size. Build hides
    // neither of them, so one must be switched off before the screen is shown.
    const RectAnchoring group = GoOnPlace();
    screen->nextWaveObj = UiFactory::MakeRect(*root, "NextWave", group);
    screen->nextWaveButton = ButtonOf(UiFactory::MakeButton(
        *screen->nextWaveObj, "NextWaveButton", AnchoredBox({0.5f, 0.5f}, group.sizeDelta), "NEXT WAVE",
        UiStyle::kGreen, Icon::Named("play")));
    screen->finWaveObj = UiFactory::MakeRect(*root, "FinWave", group);
    screen->finishButton = ButtonOf(UiFactory::MakeButton(*screen->finWaveObj, "FinishButton",
                                                          AnchoredBox({0.5f, 0.5f}, group.sizeDelta),
                                                          "FINISH", UiStyle::kBlue, Icon::Named("trophy")));
    // Under the panel, with the finish group, clear of the heal offer.
    WatchReplayButton::AddTo(*screen->finWaveObj,
                             AnchoredBox({0.5f, 0.0f}, {600.0f, 90.0f}, {-60.0f, -130.0f}));
    return screen;
}

// The finish group decides: while it is up its button wins, even if the next-wave group is up too.
// Switch the groups before asking for the action.
ScreenAction WinScreen::DefaultAction() {
    if (finWaveObj && finWaveObj->activeSelf()) return ScreenAction::Pressing(finishButton);
    return ScreenAction::Pressing(nextWaveButton);
}

// The time comes from the wave track alone; without a track it is 0.
float WinScreen::showingSeconds() const {
    return track ? track->secondsToShow() : 0.0f;
}

}  // namespace wg
