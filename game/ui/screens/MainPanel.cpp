/*
 * Builds the menu's home panel as a tree of objects under one root and keeps pointers to the
 * widgets that change later. Build makes the logo, the chapter row, the corner buttons and the
 * upgrade pointer, and gives the layout two anchorings for the parts that move between an upright
 * and a wide window. BuildCard makes what both kinds of card share; Build then adds level arrows
 * to the first or a lock to the second. Star order inside a card is level order, which ShowWon
 * relies on when it swaps the pictures.
 */
#include "game/ui/screens/MainPanel.h"

#include "engine/core/Transform.h"
#include "game/profile/EnergyManager.h"
#include "game/ui/Bob.h"
#include "game/ui/OrientationLayout.h"
#include "game/ui/Pulse.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

namespace {

// Two cards and the gap take 2 * 470 + 34 = 974 units, which leaves 53 on each side of the 1080
// wide portrait canvas. Widening either value has to stay within that.
constexpr glm::vec2 kCardSize{470.0f, 700.0f};
constexpr float kCardGap = 34.0f;
// Upright, the strip under the cards where the upgrade pointer stands.
constexpr float kPointerRoom = 150.0f;

// The button has no caption, just its icon, and x is measured from the middle of the parent, so
// negative values lie to the left.
Button* Arrow(GameObject& parent, const char* name, const char* icon, float x) {
    GameObject* arrow =
        UiFactory::MakeButton(parent, name, AnchoredBox({0.5f, 0.5f}, {96.0f, 86.0f}, {x, 0.0f}), "",
                              UiStyle::kPanelLight, Icon::Named(icon));
    return arrow->GetComponent<Button>();
}

// Index 0 goes left of the middle and any other index goes right, so there is room for two cards
// and a third would land on the second. The arrows and lock pointers stay null here; Build fills
// in the ones that suit the card.
MainPanel::Card BuildCard(GameObject& row, const MainPanel::Chapter& chapter, int index) {
    MainPanel::Card card;
    // Half of 470 + 34 puts the centres at -252 and 252. Each card reaches 235 from its centre, so
    // 17 units remain to the middle, half the gap.
    const float x = (index == 0 ? -1.0f : 1.0f) * (kCardSize.x + kCardGap) * 0.5f;
    card.root = UiFactory::MakePanel(row, "Chapter" + std::to_string(index + 1),
                                     AnchoredBox({0.5f, 0.5f}, kCardSize, {x, 0.0f}), UiStyle::kPanel, 44.0f);
    auto* back = card.root->GetComponent<Image>();
    back->borderWidth = 8.0f;
    back->borderColor = kCardEdge;
    back->shadowOffset = {0.0f, -14.0f};

    // The chapter's picture on its own colour.
    GameObject* picture =
        UiFactory::MakePanel(*card.root, "Picture", TopStrip(280.0f, 20.0f), chapter.color, 30.0f);
    picture->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*picture, "Image", AnchoredBox({0.5f, 0.5f}, {250.0f, 250.0f}),
                         Picture{chapter.picture});
    Strong(Text(*picture, "Number", AnchoredBox({0.0f, 1.0f}, {230.0f, 60.0f}, {20.0f, -12.0f}),
                "CHAPTER " + std::to_string(index + 1), 36.0f, TextAlign::UpperLeft));
    // With the pivot at the text's upper left corner, the offset of 20 and -12 runs from corner to
    // corner, whatever the size of the text box.
    picture->FindChild("Number")->GetComponent<RectTransform>()->anchoring.pivot = {0.0f, 1.0f};

    // The picture strip ends 20 + 280 = 300 units below the card's top, so the offsets of the
    // name, stars and level continue down from there.
    Strong(Text(*card.root, "Name", AnchoredBox({0.5f, 1.0f}, {430.0f, 76.0f}, {0.0f, -306.0f}), chapter.name,
                64.0f, TextAlign::MiddleCenter, UiStyle::kYellow));

    GameObject* stars =
        UiFactory::MakeRect(*card.root, "Stars", AnchoredBox({0.5f, 1.0f}, {430.0f, 58.0f}, {0.0f, -386.0f}));
    const float step = 66.0f;
    for (int i = 0; i < chapter.levels; ++i) {
        // Centres the row of stars for any count: three levels give -66, 0 and 66, four give -99,
        // -33, 33 and 99. Six stars span 5 * 66 + 58 = 388 of the 430 units; a seventh would spill
        // over.
        const float sx = (static_cast<float>(i) - static_cast<float>(chapter.levels - 1) * 0.5f) * step;
        GameObject* star = UiFactory::MakeImage(*stars, "Star" + std::to_string(i + 1),
                                                AnchoredBox({0.5f, 0.5f}, {58.0f, 58.0f}, {sx, 0.0f}),
                                                Picture::Named("starEmpty"));
        card.stars.push_back(star->GetComponent<Image>());
    }

    // The text gets a parent of its own because Build hangs the arrows there, on either side of
    // it.
    GameObject* level =
        UiFactory::MakeRect(*card.root, "Level", AnchoredBox({0.5f, 1.0f}, {430.0f, 80.0f}, {0.0f, -452.0f}));
    card.level = Strong(Text(*level, "Text", AnchoredBox({0.5f, 0.5f}, {230.0f, 80.0f}), "LEVEL 1", 44.0f));

    card.start = ButtonOf(UiFactory::MakeButton(*card.root, "Start",
                                                AnchoredBox({0.5f, 0.0f}, {410.0f, 140.0f}, {0.0f, 24.0f}),
                                                "", UiStyle::kGreen));
    GameObject& start = card.start->gameObject();
    Strong(Text(start, "Label", AnchoredBox({0.0f, 0.5f}, {240.0f, 120.0f}, {24.0f, 4.0f}), "PLAY", 70.0f));
    GameObject* cost =
        UiFactory::MakePanel(start, "Cost", AnchoredBox({1.0f, 0.5f}, {140.0f, 84.0f}, {-20.0f, 0.0f}),
                             Rgb(0x1E7A40, 0.85f), 42.0f);
    cost->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*cost, "Icon", AnchoredBox({0.0f, 0.5f}, {64.0f, 64.0f}, {8.0f, 0.0f}),
                         Picture::Named("energy"));
    // The price comes from the constant, so the button follows a change to the match cost without
    // an edit here.
    Strong(Text(*cost, "Text", AnchoredBox({1.0f, 0.5f}, {70.0f, 70.0f}, {-12.0f, 0.0f}),
                std::to_string(EnergyManager::kMatchCost), 44.0f));
    return card;
}

}  // namespace

// Shows at most two chapters, in the order given. The click handlers are left to whoever holds the
// returned screen.
MainPanel* MainPanel::Build(GameObject& parent, ScreenStack& stack, const std::vector<Chapter>& chapters,
                            float pointerX) {
    GameObject* root = UiFactory::MakeRect(parent, "MainPanel", FillParent());
    auto* screen = Screen::Make<MainPanel>(*root, stack);
    auto* layout = root->AddComponent<OrientationLayout>();

    // Upright, the name sits over the hero and the cards under him; in a wide window
    // the hero stands on the left and the cards go to the right.
    screen->logo = UiFactory::MakeRect(*root, "Logo", {});
    layout->Add(*screen->logo, AnchoredBox({0.5f, 1.0f}, {900.0f, 170.0f}, {0.0f, -40.0f}),
                AnchoredBox({0.0f, 1.0f}, {820.0f, 150.0f}, {60.0f, -20.0f}));
    Label* title = Strong(Text(*screen->logo, "Title", FillParent(), "WAVEGUARD", 132.0f,
                               TextAlign::MiddleCenter, UiStyle::kYellow));
    // These override the rim and shadow that Strong has just set, so they have to come after it.
    title->outlineWidth = 0.28f;
    title->outlineColor = Rgb(0x5A2A00);
    title->shadowOffset = {0.0f, -9.0f};
    Text(*screen->logo, "Tagline", AnchoredBox({0.5f, 0.0f}, {900.0f, 50.0f}, {0.0f, -30.0f}),
         "HOLD THE LINE", 38.0f, TextAlign::MiddleCenter, kMuted);

    GameObject* row = UiFactory::MakeRect(*root, "Chapters", {});
    const glm::vec2 rowSize{2.0f * kCardSize.x + kCardGap, kCardSize.y};
    // Upright, the row is lifted by the pointer's room, which leaves the 140 high pointer a clear
    // place at the bottom edge.
    layout->Add(*row, AnchoredBox({0.5f, 0.0f}, rowSize, {0.0f, kPointerRoom}),
                AnchoredBox({1.0f, 0.5f}, rowSize, {-40.0f, 0.0f}));
    // The limit of two matches the two places BuildCard knows. It also means the else branch runs
    // just for index 1, when chapters[0] is sure to exist.
    for (std::size_t i = 0; i < chapters.size() && i < 2; ++i) {
        Card card = BuildCard(*row, chapters[i], static_cast<int>(i));
        if (i == 0) {
            card.start->gameObject().AddComponent<Pulse>();
            // Only the first chapter's level is chosen here; the second plays its newest.
            GameObject& level = *card.level->gameObject().parent();
            // The level text reaches 115 units either side of the middle. A 96 wide arrow centred
            // 165 out begins at 117, so the two stay apart.
            card.previous = Arrow(level, "Previous", "arrowLeft", -165.0f);
            card.next = Arrow(level, "Next", "arrowRight", 165.0f);
        } else {
            // Added after the card's contents so that it lies over them. The inset of 8 equals the
            // card's border width and leaves the frame visible.
            card.lockCover = UiFactory::MakePanel(*card.root, "Locked", FillParent(8.0f), kLocked, 38.0f);
            card.lockCover->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
            Strong(Text(*card.lockCover, "Title", AnchoredBox({0.5f, 0.5f}, {430.0f, 80.0f}, {0.0f, -20.0f}),
                        "LOCKED", 60.0f, TextAlign::MiddleCenter, UiStyle::kText));
            Text(*card.lockCover, "Why", AnchoredBox({0.5f, 0.5f}, {400.0f, 150.0f}, {0.0f, -130.0f}),
                 "Win every level of " + chapters[0].name + " to open " + chapters[i].name + ".", 36.0f,
                 TextAlign::UpperCenter, kMuted);
            // The icon is a child of the card and not of the cover, so hiding the cover does not
            // hide it. Both start out showing and have to be switched together.
            card.lockIcon = UiFactory::MakeImage(*card.root, "Lock",
                                                 AnchoredBox({0.5f, 0.5f}, {200.0f, 200.0f}, {0.0f, 130.0f}),
                                                 Picture::Named("lock"));
        }
        // The vector receives a copy, so the pointers must all be set before this line.
        screen->cards.push_back(card);
    }

    // The same anchoring serves to create the button and as its upright place. In a wide window
    // both corner buttons move to the bottom left: this one covers 40 to 160 and the gift starts
    // at 190.
    const RectAnchoring settings = AnchoredBox({1.0f, 1.0f}, {120.0f, 120.0f}, {-24.0f, -250.0f});
    screen->settings = ButtonOf(
        UiFactory::MakeButton(*root, "Settings", settings, "", UiStyle::kPanelLight, Icon::Named("gear")));
    layout->Add(screen->settings->gameObject(), settings,
                AnchoredBox({0.0f, 0.0f}, {120.0f, 120.0f}, {40.0f, 30.0f}));
    const RectAnchoring gift = AnchoredBox({0.0f, 1.0f}, {120.0f, 120.0f}, {24.0f, -250.0f});
    screen->gift =
        ButtonOf(UiFactory::MakeButton(*root, "Gift", gift, "", UiStyle::kYellow, Icon::Named("chest")));
    layout->Add(screen->gift->gameObject(), gift,
                AnchoredBox({0.0f, 0.0f}, {120.0f, 120.0f}, {190.0f, 30.0f}));
    screen->gift->gameObject().SetActive(false);

    // Not given to the layout, so it keeps this place in both orientations; only its bubble
    // changes sides.
    screen->upgradePointer = UiFactory::MakeRect(
        *root, "UpgradePointer", AnchoredBox({0.5f, 0.0f}, {120.0f, 140.0f}, {pointerX, 0.0f}));
    GameObject* arrow = UiFactory::MakeRect(*screen->upgradePointer, "Arrow",
                                            AnchoredBox({0.5f, 0.0f}, {120.0f, 120.0f}, {0.0f, 6.0f}));
    GameObject* picture = UiFactory::MakeImage(*arrow, "Picture", FillParent(),
                                               Picture{Icon::Named("arrowRight"), UiStyle::kYellow});
    // Turns the right-pointing arrow to point down. The turn is on the picture while Bob sits on
    // its parent, so the two do not share a transform.
    picture->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    Bob* bob = arrow->AddComponent<Bob>();
    bob->distance = 26.0f;
    // The bubble beside the arrow: on its right upright, on its left in a wide window,
    // where the cards take the right.
    GameObject* bubble = UiFactory::MakePanel(*screen->upgradePointer, "Bubble", {}, UiStyle::kYellow, 36.0f);
    // Anchored to the pointer's right edge with the pivot on the bubble's own left edge, so it
    // extends away from the arrow. The left version mirrors this.
    RectAnchoring right = AnchoredBox({1.0f, 0.5f}, {460.0f, 90.0f}, {0.0f, 6.0f});
    right.pivot = {0.0f, 0.5f};
    RectAnchoring left = AnchoredBox({0.0f, 0.5f}, {460.0f, 90.0f}, {0.0f, 6.0f});
    left.pivot = {1.0f, 0.5f};
    layout->Add(*bubble, right, left);
    Label* hint = Text(*bubble, "Text", FillParent(8.0f), "UPGRADE YOUR HERO!", 38.0f,
                       TextAlign::MiddleCenter, UiStyle::kTextDark);
    hint->wrap = false;
    hint->autoShrink = true;
    screen->upgradePointer->SetActive(false);
    return screen;
}

// With no cards there is nothing to press, and front() must not be called on an empty vector.
ScreenAction MainPanel::DefaultAction() {
    if (cards.empty()) return {};
    return ScreenAction::Pressing(cards.front().start, true);
}

// Sets each star both ways, so a lower count also empties stars filled before. With won = 2 and
// three stars the result is full, full, empty; zero or less empties them all, and a count above
// the number of stars fills them all.
void MainPanel::ShowWon(Card& card, int won) {
    for (std::size_t i = 0; i < card.stars.size(); ++i)
        if (Image* star = card.stars[i])
            star->picture = Picture::Named(static_cast<int>(i) < won ? "star" : "starEmpty");
}

}  // namespace wg
