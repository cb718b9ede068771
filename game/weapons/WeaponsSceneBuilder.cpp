/*
 * Assembles the level-up choice in code: the manager's object, the dimmed screen with its three
 * cards, the row of owned items, the reroll buttons and the gem notice. Small helpers create each
 * piece and store pointers to its parts in the WeaponPanel or BoughtCell that will fill it. Build
 * then hands the cards, cells and buttons to WeaponsManager, which adds its click listeners on its
 * first active moment and skips a button that is still null, so the wiring has to be done by then.
 */
#include "game/weapons/WeaponsSceneBuilder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/InstGemsAdd.h"
#include "game/weapons/BoughtCell.h"
#include "game/weapons/WeaponPanel.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

// Returns its argument so that a piece can be created, hidden and stored in one expression.
GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// A star starts hidden, so a new card or cell shows no level until one is given to it.
GameObject* Star(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, float size) {
    return Hidden(UiFactory::MakeImage(parent, name, AnchoredBox(anchor, {size, size}, offset),
                                       Picture{Icon::Named("star"), UiStyle::kYellow}));
}

constexpr glm::vec2 kCardSize{920.0f, 300.0f};

Button* Card(GameObject& screen, int index) {
    // Index counts from 1: the cards sit at 380, 40 and -300, a step of 340 that leaves 40 between
    // cards 300 high.
    const float y = 380.0f - static_cast<float>(index - 1) * 340.0f;
    GameObject* o =
        UiFactory::MakeButton(screen, "Card " + std::to_string(index),
                              AnchoredBox({0.5f, 0.5f}, kCardSize, {0.0f, y}), "", UiStyle::kPanelLight);
    auto* panel = o->AddComponent<WeaponPanel>();
    panel->_image = UiFactory::MakeImage(
                        *o, "Image", AnchoredBox({0.0f, 0.5f}, {220.0f, 220.0f}, {40.0f, 0.0f}), Picture{})
                        ->GetComponent<Image>();
    panel->_name =
        UiFactory::MakeLabel(*o, "Name", AnchoredBox({0.0f, 1.0f}, {600.0f, 90.0f}, {290.0f, -20.0f}), "",
                             UiStyle::kFontTitle * 0.8f, TextAlign::MiddleLeft)
            ->GetComponent<Label>();
    panel->_descr =
        UiFactory::MakeLabel(*o, "Descr", AnchoredBox({0.0f, 0.0f}, {600.0f, 170.0f}, {290.0f, 20.0f}), "",
                             UiStyle::kFontBody * 0.9f, TextAlign::UpperLeft)
            ->GetComponent<Label>();
    panel->_descr->autoShrink = true;
    panel->_star1 = Star(*o, "Star1", {1.0f, 1.0f}, {-110.0f, -20.0f}, 70.0f);
    panel->_star2 = Star(*o, "Star2", {1.0f, 1.0f}, {-30.0f, -20.0f}, 70.0f);
    // The label lies over the same top right corner as the two stars, so showing it together with
    // them would overlap.
    GameObject* fresh =
        UiFactory::MakeLabel(*o, "New", AnchoredBox({1.0f, 1.0f}, {160.0f, 70.0f}, {-20.0f, -20.0f}), "NEW!",
                             UiStyle::kFontBody, TextAlign::MiddleCenter, UiStyle::kYellow);
    panel->_newLabel = Hidden(fresh);
    return o->GetComponent<Button>();
}

GameObject* Cell(GameObject& row, const std::string& name, glm::vec2 offset) {
    GameObject* o = UiFactory::MakePanel(row, name, AnchoredBox({0.0f, 0.5f}, {110.0f, 110.0f}, offset),
                                         UiStyle::kPanelLight, 18.0f);
    auto* cell = o->AddComponent<BoughtCell>();
    GameObject* image =
        UiFactory::MakeImage(*o, "Image", AnchoredBox({0.5f, 0.5f}, {84.0f, 84.0f}), Picture{});
    cell->image = image->GetComponent<Image>();
    // There is no picture yet; the cell keeps the Image component, through which CreateScreen sets
    // one later.
    Hidden(image);
    cell->_star1 = Star(*o, "Star1", {0.5f, 0.0f}, {-34.0f, -10.0f}, 32.0f);
    cell->_star2 = Star(*o, "Star2", {0.5f, 0.0f}, {0.0f, -10.0f}, 32.0f);
    cell->_star3 = Star(*o, "Star3", {0.5f, 0.0f}, {34.0f, -10.0f}, 32.0f);
    return o;
}

}  // namespace

WeaponsManager* WeaponsSceneBuilder::Build(Runtime& runtime, GameObject* canvas, WeaponsList* weapons) {
    GameObject* holder = runtime.CreateObject("WeaponsManager");
    auto* manager = holder->AddComponent<WeaponsManager>();
    manager->weaponsData = weapons;
    // It must sit on the manager's own object, because WeaponsManager finds it there with
    // GetComponent.
    auto* gems = holder->AddComponent<InstGemsAdd>();

    if (!canvas) canvas = UiFactory::MakeCanvas(runtime, "WeaponsCanvas");
    GameObject* screen =
        UiFactory::MakePanel(*canvas, "ChooseScreen", FillParent(), Rgb(0x120F24, 0.72f), 0.0f);
    manager->chooseScreen = screen;
    UiFactory::MakeLabel(*screen, "Title", AnchoredBox({0.5f, 1.0f}, {900.0f, 140.0f}, {0.0f, -260.0f}),
                         "LEVEL UP!", UiStyle::kFontTitle * 1.4f, TextAlign::MiddleCenter, UiStyle::kYellow);
    manager->but1 = Card(*screen, 1);
    manager->but2 = Card(*screen, 2);
    manager->but3 = Card(*screen, 3);

    GameObject* row = UiFactory::MakeRect(*screen, "OwnedRow",
                                          AnchoredBox({0.5f, 0.0f}, {1000.0f, 130.0f}, {0.0f, 360.0f}));
    // CreateScreen fills cells by index in the order they are pushed here, and stops with an error
    // when more items are owned than there are cells. Cells are 122 apart, so four end before the
    // passive cells begin at 520; a fifth at 488 would run into them.
    for (int i = 0; i < kActiveCells; ++i)
        manager->_boughtActives.push_back(
            Cell(*row, "Weapon " + std::to_string(i + 1), {static_cast<float>(i) * 122.0f, 0.0f}));
    for (int i = 0; i < kPassiveCells; ++i)
        manager->_boughtPassives.push_back(
            Cell(*row, "Passive " + std::to_string(i + 1), {520.0f + static_cast<float>(i) * 122.0f, 0.0f}));

    // The 10 in the caption repeats the price that WeaponsManager::RerollGems spends, so the two
    // must change together.
    manager->_rerollGems = UiFactory::MakeButton(*screen, "RerollGems",
                                                 AnchoredBox({0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 150.0f}),
                                                 "Reroll 10", UiStyle::kPurple, Icon::Named("gem"))
                               ->GetComponent<Button>();
    manager->_rerollVideo =
        Hidden(UiFactory::MakeButton(*screen, "RerollVideo",
                                     AnchoredBox({0.5f, 0.0f}, {420.0f, 130.0f}, {0.0f, 10.0f}), "Reroll",
                                     UiStyle::kBlue, Icon::Named("play")))
            ->GetComponent<Button>();
    gems->addGemsScreen = Hidden(UiFactory::MakeLabel(
        *screen, "NotEnoughGems", AnchoredBox({0.5f, 0.0f}, {700.0f, 80.0f}, {0.0f, 250.0f}),
        "Not enough gems", UiStyle::kFontBody, TextAlign::MiddleCenter, UiStyle::kRed));
    // Hidden only once everything is in place; isChoiceOpen reads this flag, so a screen left
    // active would count as an open choice from the start.
    screen->SetActive(false);
    return manager;
}

}  // namespace wg
