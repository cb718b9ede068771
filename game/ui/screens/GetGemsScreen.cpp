/*
 * Builds the notice for a payment the gem balance cannot meet, and words the shortfall. The
 * explanation of how gems come in is fixed at build time, while Offer writes the price and balance
 * anew each time before it opens the screen over the top one. The close button is bound here, so
 * the caller has nothing to connect.
 */
#include "game/ui/screens/GetGemsScreen.h"

#include <string>

#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

namespace {

// Only exactly 1 takes the singular; 0 gives "0 gems".
std::string Gems(int count) {
    return std::to_string(count) + (count == 1 ? " gem" : " gems");
}

}  // namespace

GetGemsScreen* GetGemsScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "GetGemsScreen", AnchoredBox({0.5f, 0.5f}, {860.0f, 760.0f})));
    auto* screen = Screen::Make<GetGemsScreen>(*root, stack);
    Title(*root, 780.0f, "NOT ENOUGH GEMS", UiStyle::kBlue);
    screen->shortfall =
        Text(*root, "Shortfall", AnchoredBox({0.5f, 1.0f}, {780.0f, 90.0f}, {0.0f, -190.0f}), "");
    screen->ways = Text(*root, "Ways", AnchoredBox({0.5f, 1.0f}, {780.0f, 240.0f}, {0.0f, -290.0f}),
                        "Gems lie about the battlefield: pick them up in a match. They are yours when the "
                        "wave is won or lost.",
                        UiStyle::kFontBody, TextAlign::UpperCenter);
    // The longest text on the panel, so it may shrink to stay inside its box.
    screen->ways->autoShrink = true;
    screen->close = ButtonOf(UiFactory::MakeButton(
        *root, "Close", AnchoredBox({0.5f, 0.0f}, {480.0f, 140.0f}, {0.0f, 50.0f}), "CLOSE", UiStyle::kBlue));
    screen->close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    return screen;
}

// The noun follows the price alone: a price of 1 with nothing in hand gives "This costs 1 gem; you
// have 0."
std::string GetGemsScreen::Shortfall(int price, int balance) {
    return "This costs " + Gems(price) + "; you have " + std::to_string(balance) + ".";
}

void GetGemsScreen::Offer(int price, int balance) {
    if (shortfall) shortfall->SetText(Shortfall(price, balance));
    // About the screen whose payment fell short: it goes when that screen goes.
    OpenOverTop();
}

}  // namespace wg
