/*
 * Builds the out-of-energy pop-up and keeps its figures current while it is up. Nothing notifies
 * it of changes: OnEnabled and OnFrame both call Redraw, which reads the balance from PrefsManager
 * and the wait from energyManager. Build does not set energyManager, so it has to be assigned
 * afterwards for the countdown to show. The buttons are likewise returned without handlers.
 */
#include "game/ui/screens/NoEnergyPanel.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "game/menu/MenuManager.h"
#include "game/profile/EnergyManager.h"
#include "game/profile/PrefsManager.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

NoEnergyPanel* NoEnergyPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = Overlay(parent, "NoEnergyPanel");
    auto* screen = Screen::Make<NoEnergyPanel>(*root, stack);
    GameObject* card = Card(*root, {860.0f, 980.0f});
    Title(*card, 760.0f, "OUT OF ENERGY", UiStyle::kYellow);
    UiFactory::MakeImage(*card, "Icon", AnchoredBox({0.5f, 1.0f}, {240.0f, 240.0f}, {0.0f, -190.0f}),
                         Picture::Named("energy"));
    // A placeholder that Redraw replaces as soon as the screen is enabled.
    screen->energy = Strong(
        Text(*card, "Energy", AnchoredBox({0.5f, 1.0f}, {700.0f, 110.0f}, {0.0f, -440.0f}), "0/50", 96.0f));
    screen->next = Text(*card, "Next", AnchoredBox({0.5f, 1.0f}, {760.0f, 70.0f}, {0.0f, -530.0f}), "", 44.0f,
                        TextAlign::MiddleCenter, UiStyle::kGreen);
    // The numbers in this sentence are plain text and do not follow the constants, unlike the
    // refill price below.
    Text(*card, "Rule", AnchoredBox({0.5f, 1.0f}, {740.0f, 110.0f}, {0.0f, -610.0f}),
         "A match costs 10 energy. One comes back every minute.", 38.0f, TextAlign::UpperCenter, kMuted);

    screen->refill = ButtonOf(UiFactory::MakeButton(
        *card, "Refill", AnchoredBox({0.5f, 0.0f}, {620.0f, 160.0f}, {0.0f, 60.0f}), "", UiStyle::kBlue));
    GameObject& refill = screen->refill->gameObject();
    Strong(
        Text(refill, "Label", AnchoredBox({0.0f, 0.5f}, {330.0f, 120.0f}, {40.0f, 4.0f}), "REFILL", 64.0f));
    GameObject* price =
        UiFactory::MakePanel(refill, "Price", AnchoredBox({1.0f, 0.5f}, {200.0f, 96.0f}, {-24.0f, 0.0f}),
                             Rgb(0x1F4FA8, 0.85f), 48.0f);
    price->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*price, "Icon", AnchoredBox({0.0f, 0.5f}, {76.0f, 76.0f}, {14.0f, 0.0f}),
                         Picture::Named("gem"));
    Strong(Text(*price, "Text", AnchoredBox({1.0f, 0.5f}, {100.0f, 80.0f}, {-14.0f, 0.0f}),
                std::to_string(MenuManager::kEnergyPrice), 50.0f));
    screen->close = CloseButton(*card);
    return screen;
}

// Gives 0:42 for 42 and 2:05 for 125. There is no hours part, so 3600 reads 60:00, and negative
// input counts as zero. Even the largest 32-bit int needs only 12 of the 16 characters, the end
// mark included.
std::string NoEnergyPanel::Countdown(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Energy is tested first so that gems are not spent when a match can already be paid for. With too
// little of both, the empty action is returned.
ScreenAction NoEnergyPanel::DefaultAction() {
    if (PrefsManager::GetEnergy() >= EnergyManager::kMatchCost) return ScreenAction::Pressing(close);
    if (PrefsManager::GetGems() >= MenuManager::kEnergyPrice) return ScreenAction::Pressing(refill);
    return {};
}

// Redraws at once so that the screen does not open with figures from its last showing.
void NoEnergyPanel::OnEnabled() {
    Screen::OnEnabled();
    Redraw();
}

void NoEnergyPanel::OnFrame() {
    Redraw();
}

void NoEnergyPanel::Redraw() {
    const int energyNow = PrefsManager::GetEnergy();
    const bool full = energyNow >= PrefsManager::kMaxEnergy;
    if (energy) energy->SetText(std::to_string(energyNow) + "/" + std::to_string(PrefsManager::kMaxEnergy));
    // A full bar has no next unit to wait for, so it gets its own text. If the bar is not full and
    // no manager is set, the label keeps what it had.
    if (next) {
        if (full)
            next->SetText("Energy is full");
        else if (energyManager)
            next->SetText("+1 in " + Countdown(energyManager->SecondsToNextUnit()));
    }
    // A full bar is not sold again.
    if (refill) refill->interactable = !full;
}

}  // namespace wg
