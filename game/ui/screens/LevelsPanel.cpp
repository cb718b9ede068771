/*
 * Builds the level selection panel: a header, two chapter cards, a map of the levels, the chosen
 * level's label and the PLAY button. The map is built once for each possible number of won levels,
 * and a single row of see-through buttons lies over these states and serves them all. The pointers
 * that are needed later go partly into the screen and partly into the LevelsManagerNew component
 * on the card, so Build prepares the parts and leaves the current progress to be filled in by
 * others. An OrientationLayout on the card gives the main parts an upright and a wide place.
 */
#include "game/ui/screens/LevelsPanel.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/menu/LevelsManagerNew.h"
#include "game/profile/EnergyManager.h"
#include "game/ui/OrientationLayout.h"
#include "game/ui/Pulse.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

namespace {

constexpr glm::vec2 kMap{900.0f, 620.0f};
constexpr glm::vec2 kChapter{420.0f, 270.0f};
// The diameter of a level's node. The button over it is made 20 units wider.
constexpr float kNode = 136.0f;
// Where the levels lie on the map, from its bottom left: a path winding up to the cave.
constexpr glm::vec2 kNodes[LevelsPanel::kLevels] = {
    {170.0f, 110.0f}, {690.0f, 220.0f}, {250.0f, 370.0f}, {700.0f, 500.0f}};
const glm::vec4 kPath = Rgb(0xE2C98F);
const glm::vec4 kPathLocked = Rgb(0x3E5E4A);

// A box centred at `at` from the map's bottom left.
RectAnchoring OnMap(glm::vec2 at, glm::vec2 size) {
    return PivotedBox({0.0f, 0.0f}, {0.5f, 0.5f}, size, at);
}

// A stretch of path from one level to the next, a band turned along the way.
void Path(GameObject& parent, glm::vec2 from, glm::vec2 to, glm::vec4 color) {
    // The band is laid flat at the midpoint, as long as the distance, and then turned about its
    // middle. From level 1 at (170, 110) to level 2 at (690, 220), d is (520, 110), so the band is
    // about 531.5 long, centred at (430, 165) and turned by about 11.9 degrees. The factor
    // 57.29578 turns radians into degrees, and atan2 also copes with stretches that run to the
    // left, where d.x is negative.
    const glm::vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    GameObject* band =
        UiFactory::MakeFlatPanel(parent, "Path", OnMap((from + to) * 0.5f, {length, 30.0f}), color, 15.0f);
    auto* image = band->GetComponent<Image>();
    image->borderWidth = 5.0f;
    image->borderColor = Rgb(0x1C3A2A);
    band->transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * 57.29578f});
}

// The map when `unlocked` levels are won: the path as far as it is open, won levels
// golden with a star, the next one green and swelling, the rest locked.
GameObject* MapState(GameObject& parent, int unlocked) {
    // The name carries the number of won levels, so the states are called Won0 to Won4.
    GameObject* state = UiFactory::MakeRect(parent, "Won" + std::to_string(unlocked), FillParent());
    // Stretch i leads from level i + 1 to level i + 2 and is open once level i + 1 is won. With
    // two levels won, the stretches to levels 2 and 3 are light and the one to level 4 stays dark.
    // There is one stretch fewer than levels, hence the i + 1 in the loop's condition.
    for (int i = 0; i + 1 < LevelsPanel::kLevels; ++i)
        Path(*state, kNodes[i], kNodes[i + 1], i + 1 <= unlocked ? kPath : kPathLocked);
    for (int i = 0; i < LevelsPanel::kLevels; ++i) {
        const bool won = i < unlocked;
        // Exactly one node is next while levels remain. With none won it is level 1; with all four
        // won no index equals `unlocked`, so every node is golden and none swells.
        const bool next = i == unlocked;
        const glm::vec4 color = won ? UiStyle::kYellow : next ? UiStyle::kGreen : Rgb(0x5E5A7A);
        GameObject* node = UiFactory::MakeFlatPanel(*state, "Level" + std::to_string(i + 1),
                                                    OnMap(kNodes[i], glm::vec2(kNode)), color, kNode * 0.5f);
        auto* image = node->GetComponent<Image>();
        image->shape = ImageShape::Circle;
        image->borderWidth = 8.0f;
        image->borderColor = won ? Rgb(0xA8650B) : next ? Rgb(0x1E7A40) : Rgb(0x34304F);
        image->shadowColor = Rgb(0x000000, 0.35f);
        if (next) node->AddComponent<Pulse>()->amount = 0.07f;
        // A locked node gets a lock in place of its number, and the continue skips both the number
        // and the star.
        if (i > unlocked) {
            UiFactory::MakeImage(*node, "Lock", FillParent(34.0f),
                                 Picture{Icon::Named("lock"), Rgb(0xD0CDE6)});
            continue;
        }
        Strong(Text(*node, "Number", FillParent(), std::to_string(i + 1), 66.0f));
        if (won)
            UiFactory::MakeImage(*node, "Star",
                                 PivotedBox({0.5f, 0.0f}, {0.5f, 0.5f}, {62.0f, 62.0f}, {0.0f, 0.0f}),
                                 Picture::Named("star"));
    }
    return state;
}

// The woods round the path and the cave at its end.
void Scenery(GameObject& map) {
    GameObject* ground = UiFactory::MakePanel(map, "Ground", FillParent(), Rgb(0x2E6B4A), 40.0f);
    auto* image = ground->GetComponent<Image>();
    image->borderWidth = 6.0f;
    image->borderColor = kCardEdge;
    UiFactory::MakeFlatPanel(map, "Glade", OnMap({450.0f, 300.0f}, {760.0f, 500.0f}), Rgb(0x3F8A57), 220.0f);
    // The cave at the path's end: a rock with a dark mouth and lava glowing inside.
    GameObject* rock = UiFactory::MakeFlatPanel(map, "Cave", OnMap({805.0f, 540.0f}, {190.0f, 140.0f}),
                                                Rgb(0x6B6385), 70.0f);
    GameObject* mouth = UiFactory::MakeFlatPanel(
        *rock, "Mouth", PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {112.0f, 96.0f}, {0.0f, 0.0f}), Rgb(0x1A1424),
        56.0f);
    UiFactory::MakeFlatPanel(*mouth, "Lava",
                             PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {84.0f, 34.0f}, {0.0f, 8.0f}),
                             Rgb(0xFF7A2A), 17.0f);
    // Each row is a tree's x and y from the map's bottom left and its size, which serves as both
    // width and height.
    const float trees[][3] = {{70, 260, 110},  {90, 500, 120},  {420, 130, 90},
                              {520, 560, 100}, {860, 120, 110}, {400, 470, 80},
                              {830, 340, 96},  {560, 330, 70},  {60, 40, 80}};
    for (const auto& t : trees)
        UiFactory::MakeImage(map, "Tree", OnMap({t[0], t[1]}, {t[2], t[2]}), Picture::Named("tree"));
}

// A chapter's card: its picture, name and level, and its progress.
GameObject* ChapterCard(GameObject& parent, const char* name, Icon picture, glm::vec4 color, Slider*& slider,
                        Label*& percent, Label*& title) {
    // Makes the card without a place of its own; the caller sets its anchoring afterwards. The
    // slider, percent and title are references to the caller's pointers, so the widgets made here
    // land directly in the fields passed in.
    GameObject* card = UiFactory::MakePanel(parent, name, {}, color, 30.0f);
    auto* image = card->GetComponent<Image>();
    image->borderWidth = 6.0f;
    image->borderColor = kCardEdge;
    UiFactory::MakeImage(*card, "Picture",
                         PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {130.0f, 130.0f}, {16.0f, -16.0f}),
                         Picture{picture});
    title =
        Strong(Text(*card, "Name", PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {260.0f, 130.0f}, {150.0f, -16.0f}),
                    "", 34.0f, TextAlign::MiddleLeft));
    title->autoShrink = true;
    GameObject* bar = UiFactory::MakeSlider(
        *card, "Progress", PivotedBox({0.0f, 0.0f}, {0.0f, 0.0f}, {270.0f, 40.0f}, {20.0f, 30.0f}),
        UiStyle::kYellow, 4.0f);
    slider = bar->GetComponent<Slider>();
    auto* track = bar->GetComponent<Image>();
    track->color = Rgb(0x0B0918, 0.8f);
    track->borderWidth = 3.0f;
    track->borderColor = kCardEdge;
    percent = Strong(Text(*card, "Percent",
                          PivotedBox({1.0f, 0.0f}, {1.0f, 0.0f}, {110.0f, 60.0f}, {-14.0f, 20.0f}), "0%",
                          40.0f, TextAlign::MiddleRight));
    return card;
}

}  // namespace

LevelsPanel* LevelsPanel::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = UiFactory::MakeRect(parent, "LevelsPanel", FillParent());
    root->SetActive(false);
    auto* screen = Screen::Make<LevelsPanel>(*root, stack);
    GameObject* card = UiFactory::MakePanel(*root, "Card", FillParent(30.0f), UiStyle::kPanel, 44.0f);
    auto* cardImage = card->GetComponent<Image>();
    cardImage->borderWidth = 8.0f;
    cardImage->borderColor = kCardEdge;
    auto* layout = card->AddComponent<OrientationLayout>();

    GameObject* header = UiFactory::MakeFlatPanel(*card, "Header", {}, kCardDeep, 30.0f);
    // The header is made with an empty anchoring, as are the other parts handed to the layout with
    // {}, because their real places come from here: the upright one first, then the wide one.
    layout->Add(*header, TopStrip(150.0f, 20.0f),
                PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, {860.0f, 130.0f}, {20.0f, -20.0f}));
    UiFactory::MakeImage(*header, "Icon",
                         PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {110.0f, 110.0f}, {30.0f, 0.0f}),
                         Picture::Named("trophy"));
    Strong(Text(*header, "Title", AnchoredBox({0.5f, 0.5f}, {600.0f, 120.0f}), "LEVELS", 80.0f));
    screen->close = CloseButton(*header, true);
    // A reference, not a copy, so the assignments below move the button itself. They replace the
    // place CloseButton gave it with a 100 unit square, centred in the header's height and 20 in
    // from its right end.
    RectAnchoring& closeAt = screen->close->gameObject().GetComponent<RectTransform>()->anchoring;
    closeAt.anchorMin = closeAt.anchorMax = {1.0f, 0.5f};
    closeAt.pivot = {1.0f, 0.5f};
    closeAt.sizeDelta = {100.0f, 100.0f};
    closeAt.anchoredPosition = {-20.0f, 0.0f};

    // The chapters' cards.
    auto* chapters = card->AddComponent<LevelsManagerNew>();
    screen->cards = chapters;
    GameObject* row = UiFactory::MakeRect(*card, "Chapters", {});
    // Room for two cards and a gap of 30: 2 * 420 + 30 = 870 wide and 270 tall. The cards are
    // pinned to the row's left and right ends, so the gap comes from this width alone.
    const glm::vec2 rowSize{2.0f * kChapter.x + 30.0f, kChapter.y};
    layout->Add(*row, PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, rowSize, {0.0f, -196.0f}),
                PivotedBox({0.0f, 1.0f}, {0.0f, 1.0f}, rowSize, {20.0f, -170.0f}));
    // The manager's own fields are passed in by reference and are filled by this call, so
    // `chapters` must already exist.
    GameObject* first = ChapterCard(*row, "Chapter1", Icon::Named("tree"), Rgb(0x3E8F4E),
                                    chapters->charter1Slider, chapters->text1, chapters->name1);
    first->GetComponent<RectTransform>()->anchoring =
        PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, kChapter, {0.0f, 0.0f});
    GameObject* second = ChapterCard(*row, "Chapter2", Icon::Named("snowflake"), Rgb(0x3F76C4),
                                     chapters->charter2Slider, chapters->text2, chapters->name2);
    second->GetComponent<RectTransform>()->anchoring =
        PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, kChapter, {0.0f, 0.0f});
    // The cover, the lock and the reason are three separate children of the second card. Nothing
    // here hides them, so the chapter looks locked as built, and opening it means switching off
    // all three.
    chapters->butUnavail = UiFactory::MakeFlatPanel(*second, "Unavailable", FillParent(), kLocked, 30.0f);
    chapters->picUnavail = UiFactory::MakeImage(
        *second, "Lock", PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -30.0f}),
        Picture::Named("lock"));
    chapters->textUnavail =
        &Text(*second, "Why", PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {390.0f, 100.0f}, {0.0f, 20.0f}),
              "Win every level of chapter 1", 34.0f, TextAlign::MiddleCenter, kMuted)
             ->gameObject();

    // Chapter 1's map: the woods, a state per unlocked value and the level buttons.
    GameObject* map = UiFactory::MakeRect(*card, "Map", {});
    // Upright, the chapter row covers 196 to 466 units below the card's top, and the map follows
    // at 500. A taller chapter card would need this offset moved too.
    layout->Add(*map, PivotedBox({0.5f, 1.0f}, {0.5f, 1.0f}, kMap, {0.0f, -500.0f}),
                PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, kMap, {-25.0f, 0.0f}));
    Scenery(*map);
    screen->map = UiFactory::MakeRect(*map, "States", FillParent());
    // The loop includes kLevels itself, which gives five states for four levels. They are made in
    // order as the first children, so child n is the map with n levels won, and that order must
    // hold. Build leaves all of them switched on; picking one is up to whoever uses `map`.
    for (int unlocked = 0; unlocked <= kLevels; ++unlocked) MapState(*screen->map, unlocked);
    // Made after the states, so that it is the last child and does not shift their indices.
    GameObject* buttons = UiFactory::MakeRect(*screen->map, "Buttons", FillParent());
    for (int i = 0; i < kLevels; ++i) {
        // The button is empty and fully transparent, as the node in the state below supplies the
        // looks. It measures 156 against the node's 136, so a press up to 10 units outside the
        // node still counts.
        Button* button =
            ButtonOf(UiFactory::MakeButton(*buttons, "Level" + std::to_string(i + 1),
                                           OnMap(kNodes[i], glm::vec2(kNode + 20.0f)), "", glm::vec4(0.0f)));
        auto* face = button->gameObject().GetComponent<Image>();
        face->shape = ImageShape::Circle;
        face->shadowColor = glm::vec4(0.0f);
        // The margin is negative so that the ring lies outside the button's edge, clear of the
        // node. It starts switched off, which means no level appears chosen after Build.
        GameObject* ring = UiFactory::MakeImage(button->gameObject(), "Chosen", FillParent(-26.0f),
                                                Picture{Icon::Named("ring"), UiStyle::kText});
        ring->SetActive(false);
        // Added in the order of the levels, so levels[0] is level 1.
        screen->levels.push_back(button);
    }

    // The chosen level and its start.
    screen->levelText =
        Strong(Text(*card, "Level", {}, "", 44.0f, TextAlign::MiddleCenter, UiStyle::kYellow));
    // Upright, the label sits above PLAY: the button covers 40 to 180 from the card's bottom and
    // the label starts at 196. Wide, they share a line at the left, the label from 20 to 440 and
    // the button from 460 to 880.
    layout->Add(screen->levelText->gameObject(),
                PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {900.0f, 110.0f}, {0.0f, 196.0f}),
                PivotedBox({0.0f, 0.0f}, {0.0f, 0.0f}, {420.0f, 130.0f}, {20.0f, 40.0f}));
    // The button's own text stays empty because the label and the cost are added below as separate
    // children, one at each end.
    screen->play = ButtonOf(UiFactory::MakeButton(*card, "Play", {}, "", UiStyle::kGreen));
    layout->Add(screen->play->gameObject(),
                PivotedBox({0.5f, 0.0f}, {0.5f, 0.0f}, {480.0f, 140.0f}, {0.0f, 40.0f}),
                PivotedBox({0.0f, 0.0f}, {0.0f, 0.0f}, {420.0f, 140.0f}, {460.0f, 35.0f}));
    GameObject& play = screen->play->gameObject();
    Strong(Text(play, "Label", PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {240.0f, 120.0f}, {30.0f, 4.0f}),
                "PLAY", 66.0f, TextAlign::MiddleLeft));
    GameObject* cost = UiFactory::MakeFlatPanel(
        play, "Cost", PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, {140.0f, 84.0f}, {-18.0f, 0.0f}),
        Rgb(0x1E7A40, 0.85f), 42.0f);
    UiFactory::MakeImage(*cost, "Icon", PivotedBox({0.0f, 0.5f}, {0.0f, 0.5f}, {62.0f, 62.0f}, {8.0f, 0.0f}),
                         Picture::Named("energy"));
    // The number is taken from EnergyManager when the panel is built, so the price shown follows
    // the constant rather than a second copy of it.
    Strong(Text(*cost, "Text", PivotedBox({1.0f, 0.5f}, {1.0f, 0.5f}, {70.0f, 70.0f}, {-12.0f, 0.0f}),
                std::to_string(EnergyManager::kMatchCost), 44.0f));
    return screen;
}

}  // namespace wg
