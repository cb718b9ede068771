/*
 * Builds the level-up choice and decides which card is taken for a player who simply goes on.
 * Build makes the cards, the owned-items cells and the reroll buttons and writes their pointers
 * straight into the WeaponsManager, so the screen itself keeps little more than a Ref back to that
 * manager. One OrientationLayout on the root holds an upright and a wide place for the parts that
 * move. DefaultAction returns a deferred press, which asks the manager what is on offer at that
 * moment and clicks the matching card's button.
 */
#include "game/ui/screens/LevelUpScreen.h"

#include <string>

#include "game/ui/HudLayout.h"
#include "game/ui/OrientationLayout.h"
#include "game/ui/screens/ScreenWidgets.h"
#include "game/weapons/BoughtCell.h"
#include "game/weapons/WeaponPanel.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

using namespace ScreenWidgets;
using HudLayout::Legible;

namespace {

// Stars are built hidden, for cards and cells alike, so a freshly built card or cell shows no
// rating until something turns its stars on.
GameObject* Star(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                 float size) {
    return Hidden(UiFactory::MakeImage(parent, name, AnchoredBox(anchor, {size, size}, offset),
                                       Picture{Icon::Named("star"), UiStyle::kYellow}));
}

// Upright, the cards are stacked rows, a picture at the left of each; on a wide screen
// they stand side by side, the picture on top. Both fit a canvas 966 units wide.
constexpr glm::vec2 kCardRow{920.0f, 290.0f};
// The distance between the middles of two rows: 290 of card height plus a gap of 40. Change it
// together with kCardRow.
constexpr float kCardStep = 330.0f;
constexpr glm::vec2 kCardColumn{540.0f, 580.0f};
// The distance between the middles of two columns: 540 of card width plus a gap of 50.
constexpr float kColumnStep = 590.0f;
constexpr float kPadding = 36.0f;
constexpr glm::vec4 kCardEdge = Rgb(0x6F63B5);
constexpr glm::vec4 kWell = Rgb(0x2E2A4F);
constexpr glm::vec4 kDescription = Rgb(0xE4E0FF);

// Fills the width of its parent less `side` at each side, `height` tall, its top `top`
// below the parent's top.
RectAnchoring Across(float side, float top, float height) {
    RectAnchoring a;
    a.anchorMin = {0.0f, 1.0f};
    a.anchorMax = {1.0f, 1.0f};
    a.pivot = {0.5f, 1.0f};
    a.sizeDelta = {-2.0f * side, height};
    a.anchoredPosition = {0.0f, -top};
    return a;
}

// Like Across, but with different margins at the two sides. The pivot stays in the middle, so the
// box must shift by half the difference of the margins. With left 284 and right 150 in a card 920
// wide, the width is 920 - 434 = 486 and the shift is 67, so the box runs from 284 to 770, which
// is 150 short of the right edge.
RectAnchoring Right(float left, float right, float top, float height) {
    RectAnchoring a = Across(0.0f, top, height);
    a.sizeDelta.x = -(left + right);
    a.anchoredPosition.x = (left - right) * 0.5f;
    return a;
}

// Builds one card and returns its button. `index` runs from 1 to 3, not from 0, since the position
// is worked out from its distance to the middle card, number 2. The face, picture, texts and stars
// hang on a WeaponPanel, whose fields are filled here and whose contents start empty.
Button* Card(GameObject& screen, OrientationLayout& layout, int index) {
    const float row = static_cast<float>(2 - index);  // +1, 0, -1 from the middle
    GameObject* o = UiFactory::MakeButton(screen, "Card " + std::to_string(index),
                                          AnchoredBox({0.5f, 0.5f}, kCardRow), "", UiStyle::kPanelLight);
    auto* face = o->GetComponent<Image>();
    face->borderWidth = 6.0f;
    face->borderColor = kCardEdge;
    o->GetComponent<RectTransform>()->shrinkToFit = true;
    o->GetComponent<RectTransform>()->fitMargin = 24.0f;
    // The layout takes the upright place first and the wide one second. Card 1 has row +1, so it
    // stands at y = 50 + 330 = 380 upright and at x = -590 on a wide screen. The sign is turned
    // for the columns because the first card is the top one but also the leftmost one.
    layout.Add(*o, AnchoredBox({0.5f, 0.5f}, kCardRow, {0.0f, 50.0f + row * kCardStep}),
               AnchoredBox({0.5f, 0.5f}, kCardColumn, {-row * kColumnStep, 70.0f}));

    auto* panel = o->AddComponent<WeaponPanel>();
    // The picture's square fills the row's height less the padding: 290 - 72 = 218. The wide
    // layout uses a fixed square of 250 instead, and the text offsets below repeat that 250, so
    // they have to change together.
    const float well = kCardRow.y - 2.0f * kPadding;
    GameObject* socket =
        UiFactory::MakePanel(*o, "Well", AnchoredBox({0.0f, 0.5f}, glm::vec2(well)), kWell, 30.0f);
    socket->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    layout.Add(*socket, AnchoredBox({0.0f, 0.5f}, glm::vec2(well), {kPadding, 0.0f}),
               AnchoredBox({0.5f, 1.0f}, glm::vec2(250.0f), {0.0f, -kPadding}));
    panel->_image =
        UiFactory::MakeImage(*socket, "Image", FillParent(18.0f), Picture{})->GetComponent<Image>();

    // The text starts right of the picture: 36 + 218 + 30 = 284 units from the card's left edge.
    const float textLeft = kPadding + well + 30.0f;
    panel->_name = Legible(Text(*o, "Name", Right(textLeft, 150.0f, kPadding - 6.0f, 80.0f), "",
                                UiStyle::kFontTitle * 0.8f, TextAlign::MiddleLeft));
    // Shrinking goes with wrapping turned off, so a long name stays on one line and gets smaller
    // rather than running into the description under it.
    panel->_name->autoShrink = true;
    panel->_name->wrap = false;
    // On a wide screen the name goes below the picture, which ends at 36 + 250 = 286. The name
    // starts 14 lower, at 300, and ends at 380, which leaves 10 before the description at 390.
    layout.Add(panel->_name->gameObject(), Right(textLeft, 150.0f, kPadding - 6.0f, 80.0f),
               Across(kPadding, 250.0f + kPadding + 14.0f, 80.0f));
    panel->_descr =
        Text(*o, "Descr", Right(textLeft, kPadding, kPadding + 84.0f, kCardRow.y - 2.0f * kPadding - 84.0f),
             "", UiStyle::kFontBody * 0.9f, TextAlign::UpperLeft, kDescription);
    panel->_descr->autoShrink = true;
    // Both heights are what is left above the bottom padding. Upright that is 290 - 72 - 84 = 134,
    // from 120 down to 254; wide it is 580 - 250 - 72 - 104 = 154, from 390 down to 544. Each ends
    // 36 above the card's lower edge.
    layout.Add(
        panel->_descr->gameObject(),
        Right(textLeft, kPadding, kPadding + 84.0f, kCardRow.y - 2.0f * kPadding - 84.0f),
        Across(kPadding, 250.0f + kPadding + 104.0f, kCardColumn.y - 250.0f - 2.0f * kPadding - 104.0f));

    panel->_star1 = Star(*o, "Star1", {1.0f, 1.0f}, {-100.0f, -kPadding + 6.0f}, 64.0f);
    panel->_star2 = Star(*o, "Star2", {1.0f, 1.0f}, {-kPadding + 6.0f, -kPadding + 6.0f}, 64.0f);
    // With the pivot in the top right corner, the offsets place the stars' own corners. Star2 then
    // covers 30 to 94 units from the card's right edge and Star1 covers 100 to 164, a gap of 6
    // between them.
    panel->_star1->GetComponent<RectTransform>()->anchoring.pivot = {1.0f, 1.0f};
    panel->_star2->GetComponent<RectTransform>()->anchoring.pivot = {1.0f, 1.0f};
    GameObject* fresh = UiFactory::MakeLabel(
        *o, "New", AnchoredBox({1.0f, 1.0f}, {150.0f, 64.0f}, {-kPadding + 6.0f, -kPadding + 6.0f}), "NEW!",
        UiStyle::kFontBody, TextAlign::MiddleRight, UiStyle::kYellow);
    Legible(fresh->GetComponent<Label>());
    // The NEW! label takes the same corner as the stars, so showing both at once would draw one
    // over the other. It starts hidden, as they do.
    panel->_newLabel = Hidden(fresh);
    return o->GetComponent<Button>();
}

// Weapons on the left, passive items on the right, a wider gap between the two groups;
// the row shrinks to fit a narrow screen.
constexpr float kCell = 80.0f;
constexpr float kCellGap = 8.0f;
constexpr float kGroupGap = 32.0f;
// Twelve cells have eleven gaps between them, one of which is the wide gap between the groups,
// hence the - 2 in the count of small gaps. The width is 12 * 80 + 10 * 8 + 32 = 1072.
constexpr float kRowWidth =
    static_cast<float>(LevelUpScreen::kActiveCells + LevelUpScreen::kPassiveCells) * kCell +
    static_cast<float>(LevelUpScreen::kActiveCells + LevelUpScreen::kPassiveCells - 2) * kCellGap + kGroupGap;

// Makes one empty cell, `x` units from the row's left end. The picture and the three stars are
// hidden, so an unfilled cell shows just its frame, and BoughtCell keeps the pointers needed to
// fill it later.
GameObject* Cell(GameObject& row, const std::string& name, float x) {
    GameObject* o = UiFactory::MakePanel(row, name, AnchoredBox({0.0f, 0.5f}, glm::vec2(kCell), {x, 0.0f}),
                                         UiStyle::kPanelLight, 14.0f);
    o->GetComponent<Image>()->borderWidth = 3.0f;
    o->GetComponent<Image>()->borderColor = kCardEdge;
    auto* cell = o->AddComponent<BoughtCell>();
    GameObject* image = UiFactory::MakeImage(
        *o, "Image", AnchoredBox({0.5f, 0.5f}, {kCell - 18.0f, kCell - 18.0f}), Picture{});
    cell->image = image->GetComponent<Image>();
    Hidden(image);
    cell->_star1 = Star(*o, "Star1", {0.5f, 0.0f}, {-24.0f, -7.0f}, 24.0f);
    cell->_star2 = Star(*o, "Star2", {0.5f, 0.0f}, {0.0f, -7.0f}, 24.0f);
    cell->_star3 = Star(*o, "Star3", {0.5f, 0.0f}, {24.0f, -7.0f}, 24.0f);
    return o;
}

}  // namespace

LevelUpScreen* LevelUpScreen::Build(GameObject& parent, ScreenStack& stack, WeaponsManager& manager) {
    // The stack's veil darkens the battle behind; the root itself is clear.
    GameObject* root = UiFactory::MakeRect(parent, "ChooseScreen", FillParent());
    root->GetComponent<RectTransform>()->safeArea = true;
    auto* screen = Screen::Make<LevelUpScreen>(*root, stack);
    // Kept as a Ref and not a plain pointer, because DefaultAction uses the manager long after
    // Build and checks first that it is still there.
    screen->_manager = Ref<WeaponsManager>(&manager);
    manager.chooseScreen = root;
    auto* layout = root->AddComponent<OrientationLayout>();

    Label* title =
        Legible(Text(*root, "Title", AnchoredBox({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -200.0f}),
                     "LEVEL UP!", UiStyle::kFontTitle * 1.4f, TextAlign::MiddleCenter, UiStyle::kYellow));
    title->outlineWidth = 0.26f;
    layout->Add(title->gameObject(), AnchoredBox({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -200.0f}),
                AnchoredBox({0.5f, 1.0f}, {900.0f, 130.0f}, {0.0f, -20.0f}));
    // The manager's but1 to but3 correspond to the indices 0 to 2 that FirstOffered and the
    // chooser work with, so their order here decides which card an index means.
    manager.but1 = Card(*root, *layout, 1);
    manager.but2 = Card(*root, *layout, 2);
    manager.but3 = Card(*root, *layout, 3);

    GameObject* row =
        UiFactory::MakeRect(*root, "OwnedRow", AnchoredBox({0.5f, 0.0f}, {kRowWidth, kCell + 20.0f}));
    row->GetComponent<RectTransform>()->shrinkToFit = true;
    row->GetComponent<RectTransform>()->fitMargin = 20.0f;
    layout->Add(*row, AnchoredBox({0.5f, 0.0f}, {kRowWidth, kCell + 20.0f}, {0.0f, 320.0f}),
                AnchoredBox({0.5f, 0.0f}, {kRowWidth, kCell + 20.0f}, {0.0f, 165.0f}));
    // The cells are appended from left to right, so a position in the manager's list matches a
    // cell of the row as long as the list was empty before.
    for (int i = 0; i < kActiveCells; ++i)
        manager._boughtActives.push_back(
            Cell(*row, "Weapon " + std::to_string(i + 1), static_cast<float>(i) * (kCell + kCellGap)));
    // Where the second group begins. The last small gap of the first group is taken off and the
    // wide one put in its place: 6 * 88 - 8 + 32 = 552. The last passive cell then starts at 552 +
    // 5 * 88 = 992 and ends at 1072, exactly the row's width.
    const float passives = static_cast<float>(kActiveCells) * (kCell + kCellGap) - kCellGap + kGroupGap;
    for (int i = 0; i < kPassiveCells; ++i)
        manager._boughtPassives.push_back(Cell(*row, "Passive " + std::to_string(i + 1),
                                               passives + static_cast<float>(i) * (kCell + kCellGap)));

    manager._rerollGems = ButtonOf(UiFactory::MakeButton(
        *root, "RerollGems", AnchoredBox({0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 150.0f}), "Reroll 10",
        UiStyle::kPurple, Icon::Named("gem")));
    layout->Add(manager._rerollGems->gameObject(),
                AnchoredBox({0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 150.0f}),
                AnchoredBox({0.5f, 0.0f}, {400.0f, 110.0f}, {0.0f, 30.0f}));
    // Built hidden, unlike the gem reroll, so this button stays out of sight until something shows
    // it.
    manager._rerollVideo = ButtonOf(Hidden(UiFactory::MakeButton(
        *root, "RerollVideo", AnchoredBox({0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 16.0f}), "Reroll",
        UiStyle::kBlue, Icon::Named("play"))));
    layout->Add(manager._rerollVideo->gameObject(),
                AnchoredBox({0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 16.0f}),
                AnchoredBox({0.5f, 0.0f}, {400.0f, 110.0f}, {230.0f, 30.0f}));
    Hidden(root);
    return screen;
}

// Goes through the cards in order and returns the index of the first one that the manager says is
// offered, counted from 0, or -1 when none is. Callers must check for -1 before using it as an
// index.
int LevelUpScreen::FirstOffered(const WeaponsManager& manager) {
    const Button* cards[3] = {manager.but1, manager.but2, manager.but3};
    for (int i = 0; i < 3; ++i)
        if (manager.OfferedBy(cards[i])) return i;
    return -1;
}

// Returns an action whose press runs later, not now. The function it holds captures this screen by
// pointer, so it must not be run after the screen is gone.
ScreenAction LevelUpScreen::DefaultAction() {
    ScreenAction take;
    // The card is picked when the press comes, from the cards dealt then.
    take.press = [this] {
        const WeaponsManager* manager = _manager.get();
        if (!manager) return;
        // A chooser replaces the default rule completely: if it returns -1, nothing is taken and
        // FirstOffered is not tried.
        const int card = chooser ? chooser(*manager) : FirstOffered(*manager);
        Button* cards[3] = {manager->but1, manager->but2, manager->but3};
        // The range check covers -1 as well as any other index a chooser might return. The choice
        // goes through the button's Click, so taking a card this way follows the same path as
        // pressing it.
        if (card >= 0 && card < 3 && cards[card]) cards[card]->Click();
    };
    return take;
}

}  // namespace wg
