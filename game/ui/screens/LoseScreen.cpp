/*
 * Builds the defeat panel and answers what can be done from it. Build hides the root and fills the
 * screen's fields with the caption, wave track, statistics, revive offer, chest and menu button.
 * The balance starts empty and gets its text from ShowBalance, while PaidOffer reads the gems from
 * the profile itself, so the two do not depend on each other.
 */
#include "game/ui/screens/LoseScreen.h"

#include <string>

#include "game/profile/PrefsManager.h"
#include "game/replay/WatchReplayButton.h"
#include "game/ui/WinScreenFlow.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

LoseScreen* LoseScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "LoseScreen", AnchoredBox({0.5f, 0.5f}, kResultSize)));
    auto* screen = Screen::Make<LoseScreen>(*root, stack);
    Title(*root, 900.0f, "DEFEAT", UiStyle::kRed);
    screen->caption = Caption(*root);
    screen->track = WinScreenFlow::Build(*root, TrackPlace(), true);
    screen->stats = MatchStatsPanel::Build(*root, StatsPlace());

    GameObject* row = UiFactory::MakeRect(*root, "Revive", OfferPlace());
    screen->reviveGems = ButtonOf(
        UiFactory::MakeButton(*row, "ReviveGems", AnchoredBox({0.0f, 0.5f}, {460.0f, 130.0f}, {30.0f, 0.0f}),
                              "REVIVE 10", UiStyle::kGreen, Icon::Named("gem")));
    screen->balance = Text(*row, "Balance", AnchoredBox({1.0f, 0.5f}, {380.0f, 120.0f}, {-30.0f, 0.0f}), "",
                           UiStyle::kFontBody, TextAlign::MiddleRight);

    screen->chest = ChestButton(*root);
    screen->backToMenu = ButtonOf(
        UiFactory::MakeButton(*root, "BackToMenu", GoOnPlace(), "MENU", UiStyle::kBlue, Icon::Named("home")));
    // Under the panel, clear of the offer and the way back.
    WatchReplayButton::AddTo(*root, AnchoredBox({0.5f, 0.0f}, {600.0f, 90.0f}, {0.0f, -70.0f}));
    return screen;
}

// Replaces the whole text, so it can be called again after the balance changes. Just 1 takes the
// singular: 0 gives "0 gems".
void LoseScreen::ShowBalance(int gems) {
    if (balance) balance->text = "You have " + std::to_string(gems) + (gems == 1 ? " gem" : " gems");
}

// Returns an empty action unless the revive button exists, is visible with all its parents and can
// be pressed.
ScreenAction LoseScreen::PaidOffer() {
    if (!reviveGems || !reviveGems->gameObject().activeInHierarchy() || !reviveGems->interactable) return {};
    // The price itself is enough: 10 gems allow the revive and 9 do not.
    if (PrefsManager::GetGems() < kRevivePrice) return {};
    return ScreenAction::Pressing(reviveGems);
}

// The time the wave track needs for its showing, or zero when there is no track, so nothing waits
// for it.
float LoseScreen::showingSeconds() const {
    return track ? track->secondsToShow() : 0.0f;
}

}  // namespace wg
