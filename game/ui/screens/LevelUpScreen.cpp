#include "game/ui/screens/LevelUpScreen.h"

#include <string>

#include "game/ui/screens/ScreenWidgets.h"
#include "game/weapons/BoughtCell.h"
#include "game/weapons/WeaponPanel.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

using namespace ScreenWidgets;

namespace {

GameObject* Star(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                 float size) {
    return Hidden(UiFactory::MakeImage(parent, name, AnchoredBox(anchor, {size, size}, offset),
                                       Picture{Icon::Named("star"), UiStyle::kYellow}));
}

constexpr glm::vec2 kCardSize{920.0f, 300.0f};

Button* Card(GameObject& screen, int index) {
    const float y = 380.0f - static_cast<float>(index - 1) * 340.0f;
    GameObject* o =
        UiFactory::MakeButton(screen, "Card " + std::to_string(index),
                              AnchoredBox({0.5f, 0.5f}, kCardSize, {0.0f, y}), "", UiStyle::kPanelLight);
    auto* panel = o->AddComponent<WeaponPanel>();
    panel->_image = UiFactory::MakeImage(
                        *o, "Image", AnchoredBox({0.0f, 0.5f}, {220.0f, 220.0f}, {40.0f, 0.0f}), Picture{})
                        ->GetComponent<Image>();
    panel->_name = Text(*o, "Name", AnchoredBox({0.0f, 1.0f}, {600.0f, 90.0f}, {290.0f, -20.0f}), "",
                        UiStyle::kFontTitle * 0.8f, TextAlign::MiddleLeft);
    panel->_descr = Text(*o, "Descr", AnchoredBox({0.0f, 0.0f}, {600.0f, 170.0f}, {290.0f, 20.0f}), "",
                         UiStyle::kFontBody * 0.9f, TextAlign::UpperLeft);
    panel->_descr->autoShrink = true;
    panel->_star1 = Star(*o, "Star1", {1.0f, 1.0f}, {-110.0f, -20.0f}, 70.0f);
    panel->_star2 = Star(*o, "Star2", {1.0f, 1.0f}, {-30.0f, -20.0f}, 70.0f);
    panel->_newLabel =
        Hidden(UiFactory::MakeLabel(*o, "New", AnchoredBox({1.0f, 1.0f}, {160.0f, 70.0f}, {-20.0f, -20.0f}),
                                    "NEW!", UiStyle::kFontBody, TextAlign::MiddleCenter, UiStyle::kYellow));
    return o->GetComponent<Button>();
}

// Weapons on the left, passive items on the right, a wider gap between them;
// centred in the 1000-wide row.
constexpr float kCell = 72.0f;
constexpr float kCellStep = 78.0f;
constexpr float kWeaponsFrom = 19.0f;
constexpr float kPassivesFrom = 519.0f;

GameObject* Cell(GameObject& row, const std::string& name, glm::vec2 offset) {
    GameObject* o = UiFactory::MakePanel(row, name, AnchoredBox({0.0f, 0.5f}, {kCell, kCell}, offset),
                                         UiStyle::kPanelLight, 14.0f);
    auto* cell = o->AddComponent<BoughtCell>();
    GameObject* image = UiFactory::MakeImage(
        *o, "Image", AnchoredBox({0.5f, 0.5f}, {kCell - 18.0f, kCell - 18.0f}), Picture{});
    cell->image = image->GetComponent<Image>();
    Hidden(image);
    cell->_star1 = Star(*o, "Star1", {0.5f, 0.0f}, {-22.0f, -6.0f}, 22.0f);
    cell->_star2 = Star(*o, "Star2", {0.5f, 0.0f}, {0.0f, -6.0f}, 22.0f);
    cell->_star3 = Star(*o, "Star3", {0.5f, 0.0f}, {22.0f, -6.0f}, 22.0f);
    return o;
}

}  // namespace

LevelUpScreen* LevelUpScreen::Build(GameObject& parent, ScreenStack& stack, WeaponsManager& manager) {
    GameObject* root = UiFactory::MakePanel(parent, "ChooseScreen", FillParent(), Rgb(0x120F24, 0.72f), 0.0f);
    auto* screen = Screen::Make<LevelUpScreen>(*root, stack);
    screen->_manager = Ref<WeaponsManager>(&manager);
    manager.chooseScreen = root;
    Text(*root, "Title", AnchoredBox({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -260.0f}), "LEVEL UP!",
         UiStyle::kFontTitle * 1.4f, TextAlign::MiddleCenter, UiStyle::kYellow);
    manager.but1 = Card(*root, 1);
    manager.but2 = Card(*root, 2);
    manager.but3 = Card(*root, 3);

    GameObject* row =
        UiFactory::MakeRect(*root, "OwnedRow", AnchoredBox({0.5f, 0.0f}, {1000.0f, 130.0f}, {0.0f, 360.0f}));
    for (int i = 0; i < kActiveCells; ++i)
        manager._boughtActives.push_back(Cell(*row, "Weapon " + std::to_string(i + 1),
                                              {kWeaponsFrom + static_cast<float>(i) * kCellStep, 0.0f}));
    for (int i = 0; i < kPassiveCells; ++i)
        manager._boughtPassives.push_back(Cell(*row, "Passive " + std::to_string(i + 1),
                                               {kPassivesFrom + static_cast<float>(i) * kCellStep, 0.0f}));

    manager._rerollGems = ButtonOf(UiFactory::MakeButton(
        *root, "RerollGems", AnchoredBox({0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 150.0f}), "Reroll 10",
        UiStyle::kPurple, Icon::Named("gem")));
    manager._rerollVideo = ButtonOf(Hidden(UiFactory::MakeButton(
        *root, "RerollVideo", AnchoredBox({0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 10.0f}), "Reroll",
        UiStyle::kBlue, Icon::Named("play"))));
    Hidden(root);
    return screen;
}

int LevelUpScreen::FirstOffered(const WeaponsManager& manager) {
    const Button* cards[3] = {manager.but1, manager.but2, manager.but3};
    for (int i = 0; i < 3; ++i)
        if (manager.OfferedBy(cards[i])) return i;
    return -1;
}

ScreenAction LevelUpScreen::DefaultAction() {
    ScreenAction take;
    // The card is picked when the press comes, from the cards dealt then.
    take.press = [this] {
        const WeaponsManager* manager = _manager.get();
        if (!manager) return;
        const int card = chooser ? chooser(*manager) : FirstOffered(*manager);
        Button* cards[3] = {manager->but1, manager->but2, manager->but3};
        if (card >= 0 && card < 3 && cards[card]) cards[card]->Click();
    };
    return take;
}

}  // namespace wg
