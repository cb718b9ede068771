/*
 * Builds the loot panel and plays the short show in which its two cards turn up. ShowLoot writes
 * the amounts, opens the screen and then starts Reveal, which hides both cards and brings them
 * back one after the other. While Reveal runs, _revealing makes showingSeconds report the length
 * of the whole show.
 */
#include "game/ui/screens/ChestScreen.h"

#include <string>

#include "game/ui/UIManager.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

namespace {

// Returns the card hidden and hands its number label back through count, so that ShowLoot can
// write to it later.
GameObject* Card(GameObject& root, const char* name, const char* icon, glm::vec4 tint, float x,
                 Label*& count) {
    GameObject* card = Hidden(UiFactory::MakePanel(
        root, name, AnchoredBox({0.5f, 1.0f}, {300.0f, 300.0f}, {x, -520.0f}), UiStyle::kPanelLight));
    UiFactory::MakeImage(*card, "Icon", AnchoredBox({0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -30.0f}),
                         Picture::Named(icon));
    count = Text(*card, "Count", AnchoredBox({0.5f, 0.0f}, {280.0f, 100.0f}, {0.0f, 20.0f}), "0",
                 UiStyle::kFontTitle, TextAlign::MiddleCenter, tint);
    return card;
}

}  // namespace

ChestScreen* ChestScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "ChestScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 1100.0f})));
    auto* screen = Screen::Make<ChestScreen>(*root, stack);
    Title(*root, 820.0f, "LOOT", UiStyle::kYellow);
    screen->chest =
        UiFactory::MakeImage(*root, "Chest", AnchoredBox({0.5f, 1.0f}, {260.0f, 260.0f}, {0.0f, -200.0f}),
                             Picture::Named("chest"));
    screen->coinsCard = Card(*root, "CoinsCard", "coin", UiStyle::kYellow, -170.0f, screen->coins);
    screen->gemsCard = Card(*root, "GemsCard", "gem", UiStyle::kBlue, 170.0f, screen->gems);
    screen->collect = ButtonOf(
        UiFactory::MakeButton(*root, "Collect", AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}),
                              "COLLECT", UiStyle::kGreen, Icon::Named("check")));
    return screen;
}

void ChestScreen::ShowLoot(float coinCount, int gemCount) {
    if (coins) coins->text = UIManager::WholeNumber(coinCount);
    if (gems) gems->text = std::to_string(gemCount);
    Open();
    StartRoutine(Reveal());
}

// The coins come up 0.4 seconds after the start and the gems at 0.8, which is the 2 * kOpenPause
// that showingSeconds gives.
Routine ChestScreen::Reveal() {
    _revealing = true;
    coinsCard->SetActive(false);
    gemsCard->SetActive(false);
    // The chest swells as it opens; the cards come out one by one.
    chest->transform().SetLocalScale(glm::vec3(1.25f));
    // The screen sets the time scale to 0, so the pauses have to count real seconds; game time
    // would stand still.
    co_await WaitForRealSeconds{kOpenPause};
    chest->transform().SetLocalScale(glm::vec3(1.0f));
    coinsCard->SetActive(true);
    co_await WaitForRealSeconds{kOpenPause};
    gemsCard->SetActive(true);
    _revealing = false;
}

}  // namespace wg
