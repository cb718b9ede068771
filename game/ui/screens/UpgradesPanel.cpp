/*
 * Builds the upgrades screen: a grid of ten tiles, a view of the chosen upgrade, and a buy button
 * with a first-play hint. Build puts a ShopController on the same root and fills its fields with
 * the widgets it works on; no purchase logic or click listener is set up here. The texts and
 * pictures given to those widgets are starting values. The header, the grid and the chosen view
 * are each registered with an OrientationLayout under two anchorings, the first for an upright
 * window and the second for a wide one.
 */
#include "game/ui/screens/UpgradesPanel.h"

#include "engine/core/Transform.h"
#include "game/menu/ShopController.h"
#include "game/ui/Bob.h"
#include "game/ui/OrientationLayout.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

namespace {

constexpr glm::vec2 kTile{180.0f, 236.0f};
constexpr float kGap = 16.0f;
// Five columns and two rows with gaps between them: 5 * 180 + 4 * 16 = 964 wide and 2 * 236 + 16 =
// 488 high. The wide layout below derives its widths from this, so a change to the tile size
// carries through.
constexpr glm::vec2 kGrid{5.0f * kTile.x + 4.0f * kGap, 2.0f * kTile.y + kGap};
const glm::vec4 kTileColor = UiStyle::kPanelLight;

// The pictures of the ten upgrades, in the shop's order.
const char* const kIcons[] = {"heart", "potion", "boot",  "shield", "sword",
                              "clock", "orbit",  "burst", "xp",     "coin"};
// Runs parallel to kIcons and to the cells array in Build: index 7 is "FORCE", "burst" and
// _hitForce. Reordering one list without the others puts the wrong picture or name on an upgrade.
// The text also serves as the tile's object name.
const char* const kShort[] = {"HEALTH",    "REGEN",    "SPEED", "ARMOR", "DAMAGE",
                              "ATK SPEED", "ROTATION", "FORCE", "XP",    "COINS"};

// Makes one tile and returns the parts the shop needs to reach later. The index fills rows from
// the left: 7 gives column 2 and row 1, so x = 2 * 196 = 392 and y = -252.
ShopController::Cell Tile(GameObject& grid, int index) {
    const float x = static_cast<float>(index % 5) * (kTile.x + kGap);
    // The division has to stay between integers, before the cast, to give a whole row number: 0
    // for indexes 0 to 4 and 1 for 5 to 9.
    const float y = -static_cast<float>(index / 5) * (kTile.y + kGap);
    RectAnchoring at = AnchoredBox({0.0f, 1.0f}, kTile, {x, y});
    // With the pivot at the top left, x and y place the tile's corner, so tile 0 lies exactly in
    // the grid's corner.
    at.pivot = {0.0f, 1.0f};
    ShopController::Cell cell;
    cell.button = ButtonOf(UiFactory::MakeButton(grid, kShort[index], at, "", kCardDeep));
    GameObject& tile = cell.button->gameObject();
    auto* back = tile.GetComponent<Image>();
    back->borderWidth = 4.0f;
    back->borderColor = kCardEdge;
    // Drawn under the tile's picture and texts: the chosen tile's lit face.
    cell.highlight = UiFactory::MakePanel(tile, "Highlight", FillParent(), kTileColor, UiStyle::kCorner);
    auto* lit = cell.highlight->GetComponent<Image>();
    lit->borderWidth = 7.0f;
    lit->borderColor = UiStyle::kYellow;
    lit->shadowColor = glm::vec4(0.0f);
    // No tile starts out as the chosen one.
    cell.highlight->SetActive(false);
    Strong(Text(tile, "Title", AnchoredBox({0.5f, 1.0f}, {164.0f, 40.0f}, {0.0f, -12.0f}), kShort[index],
                27.0f));
    tile.FindChild("Title")->GetComponent<Label>()->autoShrink = true;
    cell.icon = UiFactory::MakeImage(tile, "Icon", AnchoredBox({0.5f, 0.5f}, {112.0f, 112.0f}, {0.0f, 2.0f}),
                                     Picture::Named(kIcons[index]))
                    ->GetComponent<Image>();
    GameObject* pill =
        UiFactory::MakePanel(tile, "Level", AnchoredBox({0.5f, 0.0f}, {132.0f, 44.0f}, {0.0f, 10.0f}),
                             Rgb(0x15122B, 0.85f), 22.0f);
    pill->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    cell.level =
        Strong(Text(*pill, "Text", FillParent(), "Lvl.0", 28.0f, TextAlign::MiddleCenter, UiStyle::kYellow));
    // A purchase's flash: a burst and "+1" over the picture.
    cell.effect = UiFactory::MakeRect(tile, "Effect", FillParent());
    UiFactory::MakeImage(*cell.effect, "Burst", AnchoredBox({0.5f, 0.5f}, {170.0f, 170.0f}, {0.0f, 4.0f}),
                         Picture{Icon::Named("burst"), Rgb(0xFFE680, 0.9f)});
    Strong(Text(*cell.effect, "Plus", AnchoredBox({0.5f, 0.5f}, {160.0f, 70.0f}, {0.0f, 6.0f}), "+1", 56.0f,
                TextAlign::MiddleCenter, UiStyle::kGreen));
    // Built once and kept switched off, so a purchase only has to show it.
    cell.effect->SetActive(false);
    return cell;
}

// The buy button's look: its colour, the caption and the price with its coin.
GameObject* BuyLook(GameObject& button, const char* name, glm::vec4 color) {
    // Called once for each state of the buy button. Both looks fill the whole button and differ
    // only in name and colour, so switching state means showing one and hiding the other. The
    // shadow is cleared because the button beneath casts its own.
    GameObject* look = UiFactory::MakePanel(button, name, FillParent(), color, 36.0f);
    look->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    Strong(Text(*look, "Label", AnchoredBox({0.0f, 0.5f}, {300.0f, 110.0f}, {36.0f, 4.0f}), "UPGRADE", 58.0f,
                TextAlign::MiddleLeft));
    return look;
}

}  // namespace

UpgradesPanel* UpgradesPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = UiFactory::MakeRect(parent, "UpgradesPanel", FillParent());
    // Switched off before any component is added, so the panel is put together while inactive and
    // the shop's pointers are filled before it is first shown.
    root->SetActive(false);
    auto* screen = Screen::Make<UpgradesPanel>(*root, stack);
    GameObject& card = *UiFactory::MakePanel(*root, "Card", FillParent(30.0f), UiStyle::kPanel, 44.0f);
    auto* cardImage = card.GetComponent<Image>();
    cardImage->borderWidth = 8.0f;
    cardImage->borderColor = kCardEdge;
    auto* shop = root->AddComponent<ShopController>();
    screen->shop = shop;
    auto* layout = card.AddComponent<OrientationLayout>();

    // The title: upright along the top, in a wide window over the tiles.
    GameObject* header = UiFactory::MakePanel(card, "Header", {}, kCardDeep, 30.0f);
    header->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    // The header is made with empty anchoring because the layout supplies it. The wide version is
    // as broad as the grid and begins at the same 40 units from the left, which lines the two up.
    layout->Add(*header, TopStrip(150.0f, 20.0f),
                PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {kGrid.x, 110.0f}, {40.0f, -16.0f}));
    UiFactory::MakeImage(*header, "Icon",
                         PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 100.0f}, {30.0f, 0.0f}),
                         Picture::Named("sword"));
    Strong(Text(*header, "Title", AnchoredBox({0.5f, 0.5f}, {600.0f, 120.0f}), "UPGRADES", 80.0f));
    screen->close = CloseButton(*header, true);
    // A reference, so the lines below change the button's own anchoring in place. They replace the
    // position CloseButton gave it with one at the middle of the header's right end, 20 units in.
    RectAnchoring& closeAt = screen->close->gameObject().GetComponent<RectTransform>()->anchoring;
    closeAt.anchorMin = closeAt.anchorMax = {1.0f, 0.5f};
    closeAt.pivot = {1.0f, 0.5f};
    closeAt.sizeDelta = {100.0f, 100.0f};
    closeAt.anchoredPosition = {-20.0f, 0.0f};

    // The tiles: upright under the title, in a wide window on the left.
    GameObject* grid = UiFactory::MakeRect(card, "Upgrades", {});
    // In a wide window the header ends 16 + 110 = 126 units down, so starting the grid at 142
    // leaves a gap of 16.
    layout->Add(*grid, PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, kGrid, {0.0f, -210.0f}),
                PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, kGrid, {40.0f, -142.0f}));
    // Pointers to the shop's own cells, so the loop below writes straight into the controller. The
    // order must follow kIcons and kShort.
    ShopController::Cell* cells[] = {&shop->_hp,     &shop->_regen,       &shop->_speed,  &shop->_armor,
                                     &shop->_damage, &shop->_attackSpeed, &shop->_rotate, &shop->_hitForce,
                                     &shop->_xp,     &shop->_coins};
    // The count is fixed at ten, the length of all three lists and the number of places in the 5
    // by 2 grid. An eleventh upgrade needs all of these extended.
    for (int i = 0; i < 10; ++i) *cells[i] = Tile(*grid, i);

    // The chosen upgrade: upright under the tiles, in a wide window on their right.
    GameObject* view = UiFactory::MakeRect(card, "Chosen", {});
    // Stretched along the bottom: a width of -80 means 40 units free on either side, and the view
    // rises 690 units from 40 above the card's edge.
    RectAnchoring viewUp;
    viewUp.anchorMin = {0.0f, 0.0f};
    viewUp.anchorMax = {1.0f, 0.0f};
    viewUp.pivot = {0.5f, 0.0f};
    viewUp.sizeDelta = {-80.0f, 690.0f};
    viewUp.anchoredPosition = {0.0f, 40.0f};
    RectAnchoring viewWide = FillParent();
    // Fills what the grid leaves over. The view is 964 + 120 = 1084 narrower than the card and its
    // centre moves right by 502, so its left edge lands at 542 + 502 = 1044, which is 40 past the
    // grid's end, and 40 stay free on the right.
    viewWide.sizeDelta = {-(kGrid.x + 120.0f), -60.0f};
    viewWide.anchoredPosition = {(kGrid.x + 40.0f) * 0.5f, 0.0f};
    layout->Add(*view, viewUp, viewWide);

    // Over the buy button and the line that says why it is faded.
    RectAnchoring info = FillParent();
    info.sizeDelta = {0.0f, -210.0f};
    info.anchoredPosition = {0.0f, 105.0f};
    GameObject* panel = UiFactory::MakePanel(*view, "Info", info, kCardDeep, 36.0f);
    auto* panelImage = panel->GetComponent<Image>();
    panelImage->borderWidth = 4.0f;
    panelImage->borderColor = kCardEdge;
    panelImage->shadowColor = glm::vec4(0.0f);
    GameObject* badge = UiFactory::MakePanel(
        *panel, "Badge", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {190.0f, 190.0f}, {26.0f, -26.0f}),
        kTileColor, 95.0f);
    auto* badgeImage = badge->GetComponent<Image>();
    badgeImage->shape = ImageShape::Circle;
    badgeImage->borderWidth = 6.0f;
    badgeImage->borderColor = UiStyle::kYellow;
    shop->_chosenImage = UiFactory::MakeImage(*badge, "Picture", FillParent(34.0f), Picture::Named("heart"))
                             ->GetComponent<Image>();
    // Right of the badge: the name, the level and its bar, what a level adds.
    RectAnchoring column = FillParent();
    // The left inset is 131 + 118 = 249, clear of the badge, which ends at 216. The top inset is
    // 83 - 57 = 26, level with the badge's top, and the bottom inset of 140 leaves room for the
    // gains strip.
    column.sizeDelta = {-262.0f, -166.0f};
    column.anchoredPosition = {118.0f, 57.0f};
    GameObject* words = UiFactory::MakeRect(*panel, "Words", column);
    shop->_upgradeName =
        Strong(Text(*words, "Name", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {560.0f, 76.0f}, {0.0f, 0.0f}),
                    "HEALTH", 62.0f, TextAlign::MiddleLeft, UiStyle::kYellow));
    shop->_upgradeName->autoShrink = true;
    shop->_upgradeLevel =
        Strong(Text(*words, "Level", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {250.0f, 52.0f}, {0.0f, -80.0f}),
                    "Lvl.0 / 30", 40.0f, TextAlign::MiddleLeft));
    shop->_upgradeLevel->autoShrink = true;
    // Shares a line with the level text: that text ends at 250 and the bar begins at 260, and both
    // have their middle 106 units down (80 + 26 and 91 + 15).
    GameObject* bar = UiFactory::MakeSlider(
        *words, "LevelBar", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {300.0f, 30.0f}, {260.0f, -91.0f}),
        UiStyle::kYellow, 1.0f);
    shop->_levelBar = bar->GetComponent<Slider>();
    auto* track = bar->GetComponent<Image>();
    track->color = Rgb(0x0B0918);
    track->borderWidth = 3.0f;
    track->borderColor = kCardEdge;
    RectAnchoring descr = FillParent();
    // Moves only the top edge, to 146 units down, which is below the level line; the bottom stays
    // on the column's end.
    descr.sizeDelta = {0.0f, -146.0f};
    descr.anchoredPosition = {0.0f, -73.0f};
    shop->_upgradeDescr = Text(*words, "Descr", descr, "", 44.0f, TextAlign::UpperLeft, kMuted);
    shop->_upgradeDescr->autoShrink = true;
    // Along the bottom: what the levels give now and after the next purchase.
    GameObject* gains = UiFactory::MakeRect(*panel, "Gains", BottomStrip(110.0f, 20.0f));
    // The first pass makes the NOW pill and the second the NEXT pill. Their values go to _gainNow
    // and _gainNext, so the shop can set each text directly.
    for (int i = 0; i < 2; ++i) {
        RectAnchoring half = FillParent();
        // The pills cover 0 to 0.45 and 0.55 to 1 of the strip's width, and the tenth between them
        // is where the arrow goes. A zero size delta leaves the width to the anchors alone.
        half.anchorMin = {i == 0 ? 0.0f : 0.55f, 0.0f};
        half.anchorMax = {i == 0 ? 0.45f : 1.0f, 1.0f};
        half.sizeDelta = {0.0f, 0.0f};
        GameObject* pill = UiFactory::MakeFlatPanel(*gains, i == 0 ? "Now" : "Next", half,
                                                    i == 0 ? kTileColor : Rgb(0x1E6B45), 40.0f);
        Text(*pill, "What", PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {150.0f, 60.0f}, {24.0f, 0.0f}),
             i == 0 ? "NOW" : "NEXT", 32.0f, TextAlign::MiddleLeft, kMuted);
        Label* value = Strong(
            Text(*pill, "Value", PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, {230.0f, 80.0f}, {-24.0f, 0.0f}), "",
                 50.0f, TextAlign::MiddleRight, i == 0 ? UiStyle::kText : Rgb(0x8CF0A8)));
        value->autoShrink = true;
        value->wrap = false;
        (i == 0 ? shop->_gainNow : shop->_gainNext) = value;
    }
    UiFactory::MakeImage(*gains, "Arrow", AnchoredBox({0.5f, 0.5f}, {70.0f, 70.0f}),
                         Picture{Icon::Named("arrowRight"), UiStyle::kYellow});

    // Why the button is faded, over it.
    shop->_noCanBuyWhy = Text(*view, "Why", AnchoredBox({0.5f, 0.0f}, {700.0f, 46.0f}, {0.0f, 160.0f}), "",
                              34.0f, TextAlign::MiddleCenter, UiStyle::kRed);
    // The button's own face is fully transparent, since the look panels inside it supply the
    // colour. It stays the single click target whichever look is showing.
    shop->_select = ButtonOf(UiFactory::MakeButton(
        *view, "Buy", AnchoredBox({0.5f, 0.0f}, {620.0f, 140.0f}, {0.0f, 8.0f}), "", glm::vec4(0.0f)));
    GameObject& buy = shop->_select->gameObject();
    buy.GetComponent<Image>()->shadowColor = UiStyle::kShadow;
    // Both looks are built on the same spot and left switched on; the shop holds a pointer to
    // each. The price is added after them as a child of the button itself, so the two states share
    // one price label.
    shop->_canBuyBut = BuyLook(buy, "CanBuy", UiStyle::kGreen);
    shop->_noCanBuyBut = BuyLook(buy, "CannotBuy", Rgb(0x5E5A7A));
    GameObject* price =
        UiFactory::MakePanel(buy, "Price", AnchoredBox({1.0f, 0.5f}, {230.0f, 100.0f}, {-22.0f, 0.0f}),
                             Rgb(0x15122B, 0.55f), 50.0f);
    price->GetComponent<RectTransform>()->anchoring.pivot = {1.0f, 0.5f};
    price->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*price, "Coin", AnchoredBox({0.0f, 0.5f}, {80.0f, 80.0f}, {12.0f, 0.0f}),
                         Picture::Named("coin"))
        ->GetComponent<RectTransform>()
        ->anchoring.pivot = {0.0f, 0.5f};
    shop->_upgradeCost =
        Strong(Text(*price, "Text", AnchoredBox({1.0f, 0.5f}, {130.0f, 80.0f}, {-14.0f, 0.0f}), "20", 50.0f,
                    TextAlign::MiddleRight));
    shop->_upgradeCost->gameObject().GetComponent<RectTransform>()->anchoring.pivot = {1.0f, 0.5f};
    shop->_upgradeCost->autoShrink = true;
    shop->_upgradeCost->wrap = false;

    // The first-play step: a bubble pointing at the buy button.
    screen->tutorBuy =
        UiFactory::MakeRect(*view, "TutorBuy", AnchoredBox({0.5f, 0.0f}, {620.0f, 170.0f}, {0.0f, 150.0f}));
    // The bubble is a button in its own right, handed to the shop as _tutorBuy. It hangs from the
    // top of the hint's box, while the arrow stands at the bottom, just above the buy button.
    GameObject* bubble =
        UiFactory::MakeButton(*screen->tutorBuy, "Bubble",
                              AnchoredBox({0.5f, 1.0f}, {560.0f, 90.0f}, {0.0f, 0.0f}), "", UiStyle::kYellow);
    bubble->GetComponent<RectTransform>()->anchoring.pivot = {0.5f, 1.0f};
    Label* hint = Text(*bubble, "Text", FillParent(8.0f), "TAP TO BUY MORE HEALTH!", 38.0f,
                       TextAlign::MiddleCenter, UiStyle::kTextDark);
    hint->autoShrink = true;
    hint->wrap = false;
    GameObject* arrow = UiFactory::MakeRect(*screen->tutorBuy, "Arrow",
                                            AnchoredBox({0.5f, 0.0f}, {90.0f, 90.0f}, {0.0f, 0.0f}));
    // A turn of -90 degrees makes the right arrow point down. It is applied to the picture and not
    // to the arrow object, so the object carrying Bob keeps unrotated axes.
    UiFactory::MakeImage(*arrow, "Picture", FillParent(),
                         Picture{Icon::Named("arrowRight"), UiStyle::kYellow})
        ->transform()
        .SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    arrow->AddComponent<Bob>()->distance = 18.0f;
    shop->_tutorBuy = ButtonOf(bubble);
    // The shop gets the whole hint here, not just the bubble, so one switch shows or hides bubble
    // and arrow together.
    shop->_tutorPointer = screen->tutorBuy;
    screen->tutorBuy->SetActive(false);
    return screen;
}

}  // namespace wg
