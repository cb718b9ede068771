/*
 * Builds the daily reward pop-up: a card with a title, a grid of day cells and a claim button.
 * BuildCell gives each day a RewardCell that carries its amount and currency and points at the
 * parts that show its state. Those marks start hidden, so a fresh screen singles out no day, and
 * the claim button has no handler yet.
 */
#include "game/ui/screens/RewardScreen.h"

#include <string>

#include "game/menu/PriceType.h"
#include "game/profile/RewardCell.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

namespace {

// The grid is sized for three columns and two rows: 3 * 250 + 2 * 24 = 798 wide and 2 * 300 + 24 =
// 624 high.
constexpr glm::vec2 kCell{250.0f, 300.0f};
constexpr float kGap = 24.0f;

// The order of creation is the stacking order: the gold frame goes first, behind the face, and the
// check mark's cover last, above everything.
RewardCell* BuildCell(GameObject& grid, int index, const RewardScreen::Day& day) {
    const int column = index % 3;
    const int row = index / 3;
    // Index 0 lands at -274, 162 and index 4 at 0, -162. A seventh day would fall in a third row
    // at -486, below the grid's box.
    const glm::vec2 at{(static_cast<float>(column) - 1.0f) * (kCell.x + kGap),
                       (0.5f - static_cast<float>(row)) * (kCell.y + kGap)};
    GameObject* cell =
        UiFactory::MakeRect(grid, "Day" + std::to_string(index + 1), AnchoredBox({0.5f, 0.5f}, kCell, at));
    auto* reward = cell->AddComponent<RewardCell>();
    reward->rewardNum = day.amount;
    reward->priceType = day.priceType;

    // Today's cell glows in a gold frame around it.
    reward->choose = UiFactory::MakePanel(*cell, "Choose", FillParent(-12.0f), UiStyle::kYellow, 40.0f);
    reward->choose->GetComponent<Image>()->shadowColor = Rgb(0xFFC531, 0.35f);
    reward->choose->GetComponent<Image>()->shadowOffset = {0.0f, 0.0f};
    GameObject* face = UiFactory::MakePanel(*cell, "Face", FillParent(), kCardDeep, 32.0f);
    face->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    reward->lastBG = UiFactory::MakePanel(*face, "Back", FillParent(6.0f), UiStyle::kPanelLight, 28.0f);
    reward->lastBG->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);

    Strong(Text(*face, "Day", TopStrip(64.0f, 10.0f), "DAY " + std::to_string(index + 1), 40.0f));
    // The currency is kept as an int, hence the cast. Any value other than Gems is drawn as coins.
    const bool gems = day.priceType == static_cast<int>(PriceType::Gems);
    UiFactory::MakeImage(*face, "Icon", AnchoredBox({0.5f, 0.5f}, {130.0f, 130.0f}, {0.0f, 0.0f}),
                         Picture::Named(gems ? "gem" : "coin"));
    Strong(Text(*face, "Amount", BottomStrip(70.0f, 10.0f), std::to_string(day.amount), 52.0f,
                TextAlign::MiddleCenter, gems ? Rgb(0x8FC1FF) : UiStyle::kYellow));

    // A claimed day is dimmed under a check mark.
    reward->check = UiFactory::MakePanel(*cell, "Check", FillParent(), Rgb(0x0B0918, 0.6f), 32.0f);
    reward->check->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*reward->check, "Mark", AnchoredBox({0.5f, 0.5f}, {150.0f, 150.0f}),
                         Picture::Named("check"));
    reward->check->SetActive(false);
    reward->choose->SetActive(false);
    return reward;
}

}  // namespace

RewardScreen* RewardScreen::Build(GameObject& reward, ScreenStack& stack, const std::vector<Day>& days) {
    GameObject* root = Overlay(reward, "RewardScreen");
    auto* screen = Screen::Make<RewardScreen>(*root, stack);
    GameObject* card = Card(*root, {900.0f, 1120.0f});
    Title(*card, 820.0f, "DAILY REWARD", UiStyle::kYellow);
    Text(*card, "Line", AnchoredBox({0.5f, 1.0f}, {800.0f, 60.0f}, {0.0f, -170.0f}),
         "Come back every day for a bigger prize!", 38.0f, TextAlign::MiddleCenter, kMuted);
    GameObject* grid = UiFactory::MakeRect(
        *card, "Days",
        AnchoredBox({0.5f, 0.5f}, {3 * kCell.x + 2 * kGap, 2 * kCell.y + kGap}, {0.0f, 10.0f}));
    // Cells are stored in the order of the days, so a cell's index is its day number less one.
    for (std::size_t i = 0; i < days.size(); ++i)
        screen->cells.push_back(BuildCell(*grid, static_cast<int>(i), days[i]));
    screen->claim = ButtonOf(UiFactory::MakeButton(*card, "Claim",
                                                   AnchoredBox({0.5f, 0.0f}, {560.0f, 160.0f}, {0.0f, 56.0f}),
                                                   "CLAIM", UiStyle::kGreen, Icon::Named("check")));
    // The button's text is found by its child name. The size is set on the label that Strong
    // returns.
    Strong(screen->claim->gameObject().FindChild("Label")->GetComponent<Label>())->fontSize = 66.0f;
    return screen;
}

}  // namespace wg
