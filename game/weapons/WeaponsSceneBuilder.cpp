#include "game/weapons/WeaponsSceneBuilder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/weapons/BoughtCell.h"
#include "game/weapons/WeaponPanel.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

namespace {

GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

GameObject* Card(Runtime& rt, GameObject* parent, int index) {
    GameObject* button = rt.CreateObject("Card " + std::to_string(index), parent);
    auto* panel = button->AddComponent<WeaponPanel>();
    panel->_image = rt.CreateObject("Image", button);
    panel->_name = rt.CreateObject("Name", button);
    panel->_descr = rt.CreateObject("Descr", button);
    panel->_star1 = Hidden(rt.CreateObject("Star1", button));
    panel->_star2 = Hidden(rt.CreateObject("Star2", button));
    panel->_newLabel = Hidden(rt.CreateObject("New", button));
    return button;
}

GameObject* Cell(Runtime& rt, GameObject* parent, const std::string& name) {
    GameObject* o = rt.CreateObject(name, parent);
    auto* cell = o->AddComponent<BoughtCell>();
    cell->image = Hidden(rt.CreateObject("Image", o));
    cell->_star1 = Hidden(rt.CreateObject("Star1", o));
    cell->_star2 = Hidden(rt.CreateObject("Star2", o));
    cell->_star3 = Hidden(rt.CreateObject("Star3", o));
    return o;
}

}  // namespace

WeaponsManager* WeaponsSceneBuilder::Build(Runtime& runtime, GameObject* canvas, WeaponsList* weapons) {
    Runtime& rt = runtime;
    GameObject* holder = rt.CreateObject("WeaponsManager");
    auto* manager = holder->AddComponent<WeaponsManager>();
    manager->weaponsData = weapons;

    GameObject* screen = rt.CreateObject("ChooseScreen", canvas);
    manager->chooseScreen = screen;
    manager->but1 = Card(rt, screen, 1);
    manager->but2 = Card(rt, screen, 2);
    manager->but3 = Card(rt, screen, 3);
    GameObject* row = rt.CreateObject("OwnedRow", screen);
    for (int i = 0; i < kActiveCells; ++i)
        manager->_boughtActives.push_back(Cell(rt, row, "Weapon " + std::to_string(i + 1)));
    for (int i = 0; i < kPassiveCells; ++i)
        manager->_boughtPassives.push_back(Cell(rt, row, "Passive " + std::to_string(i + 1)));
    manager->_rerollGems = rt.CreateObject("RerollGems", screen);
    manager->_rerollVideo = Hidden(rt.CreateObject("RerollVideo", screen));
    screen->SetActive(false);
    return manager;
}

}  // namespace wg
