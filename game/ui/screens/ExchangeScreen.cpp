/*
 * Builds an overlay with one row per gem offer and keeps each buy button in step with the gem
 * balance. Build records every button together with its price in offers, and Redraw goes through
 * that list. The buttons get no listener here; whoever binds them reads the price from the same
 * entry.
 */
#include "game/ui/screens/ExchangeScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

ExchangeScreen* ExchangeScreen::Build(GameObject& parent, ScreenStack& stack,
                                      const std::vector<int>& gemOffers, int coinsPerGem) {
    GameObject* root = Overlay(parent, "ExchangeScreen");
    auto* screen = Screen::Make<ExchangeScreen>(*root, stack);
    const float rowHeight = 170.0f;
    // The card grows by one row height per offer: three offers give 330 + 3 * 170 = 840.
    GameObject* card = Card(*root, {860.0f, 330.0f + rowHeight * static_cast<float>(gemOffers.size())});
    Title(*card, 700.0f, "GET COINS", UiStyle::kYellow);
    Text(*card, "Rate", AnchoredBox({0.5f, 1.0f}, {760.0f, 60.0f}, {0.0f, -170.0f}),
         "1 gem = " + std::to_string(coinsPerGem) + " coins", 40.0f, TextAlign::MiddleCenter, kMuted);
    for (std::size_t i = 0; i < gemOffers.size(); ++i) {
        const int gems = gemOffers[i];
        // Rows step down from the card's top edge, at -250, -420, -590 and so on.
        const float y = -250.0f - rowHeight * static_cast<float>(i);
        GameObject* row =
            UiFactory::MakePanel(*card, "Offer" + std::to_string(gems),
                                 AnchoredBox({0.5f, 1.0f}, {740.0f, 140.0f}, {0.0f, y}), kCardDeep, 36.0f);
        row->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
        UiFactory::MakeImage(*row, "Coins", AnchoredBox({0.0f, 0.5f}, {100.0f, 100.0f}, {30.0f, 0.0f}),
                             Picture::Named("coin"));
        // The yellow number is the coins gained, while the button shows the gems paid: at 100
        // coins a gem, an offer of 5 reads 500.
        Strong(Text(*row, "Amount", AnchoredBox({0.0f, 0.5f}, {260.0f, 100.0f}, {150.0f, 0.0f}),
                    std::to_string(gems * coinsPerGem), 56.0f, TextAlign::MiddleLeft, UiStyle::kYellow));
        Button* buy = ButtonOf(
            UiFactory::MakeButton(*row, "Buy", AnchoredBox({1.0f, 0.5f}, {250.0f, 110.0f}, {-20.0f, 0.0f}),
                                  std::to_string(gems), UiStyle::kBlue, Icon::Named("gem")));
        screen->offers.push_back({gems, buy});
    }
    screen->close = CloseButton(*card);
    return screen;
}

// Redraws at once, so the buttons are right before the first OnFrame.
void ExchangeScreen::OnEnabled() {
    Screen::OnEnabled();
    Redraw();
}

// The balance can change while the screen is open, as after a purchase, so it is read again every
// frame.
void ExchangeScreen::OnFrame() {
    Redraw();
}

void ExchangeScreen::Redraw() {
    const int balance = PrefsManager::GetGems();
    // A balance equal to the price is enough.
    for (Offer& offer : offers)
        if (offer.button) offer.button->interactable = balance >= offer.gems;
}

}  // namespace wg
