// Where the menu's widgets lie in a window of a given size, for the end-to-end tests
// that press them: builds the menu scene in a scratch profile (the folder given is
// only read) and prints one line per widget, "name x y", in window pixels from the
// top left, each widget with its screen open.
//
//   menu_layout <width>x<height> <scratch data folder>

#include <cstdio>
#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/content/ContentLoader.h"
#include "game/menu/HeroShopController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/ShopController.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/RewardCell.h"
#include "game/scenes/SceneList.h"
#include "game/ui/screens/HeroShopPanel.h"
#include "game/ui/screens/LevelsPanel.h"
#include "game/ui/screens/MainPanel.h"
#include "game/ui/screens/NoEnergyPanel.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/screens/UpgradesPanel.h"

namespace {

void Print(wg::Runtime& runtime, const char* name, const wg::GameObject& widget) {
    wg::UiSystem& ui = runtime.system<wg::UiSystem>();
    ui.Layout();
    const wg::GameObject* root = &widget;
    while (root->parent() != nullptr) root = root->parent();
    const float scale = root->GetComponent<wg::Canvas>()->scaleFactor();
    const glm::vec2 centre = widget.GetComponent<wg::RectTransform>()->rect().Center() * scale;
    std::printf("%s %.0f %.0f\n", name, centre.x, ui.screenSize().y - centre.y);
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: menu_layout <width>x<height> <scratch data folder>\n");
        return 2;
    }
    wg::DataFolder::SetOverride(argv[2]);
    wg::JSONSaver::CheckFile();
    wg::PrefsManager::ChangeFirstPlay(0);  // a visit, not a first start
    auto content = wg::ContentLoader::Load(wg::ContentLoader::DefaultRoot());
    wg::HeadlessRunner runner;
    wg::Runtime& runtime = runner.runtime();
    runtime.system<wg::UiSystem>().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    wg::SceneList::Register(runtime, content);
    runner.Load(wg::SceneList::kMenuScene);

    wg::MenuManager& menu = *runner.Find<wg::MenuManager>(true);
    wg::MainPanel& home = *runner.Find<wg::MainPanel>(true);
    auto& reward = *runner.Find<wg::RewardScreen>(true);
    auto& noEnergy = *runner.Find<wg::NoEnergyPanel>(true);
    menu._tutor2ToUpgrade->SetActive(true);
    menu.reward->SetActive(true);
    reward.Open();
    noEnergy.Open();
    Print(runtime, "start1", home.cards.at(0).start->gameObject());
    Print(runtime, "start2", home.cards.at(1).start->gameObject());
    Print(runtime, "pointer", *menu._tutor2ToUpgrade->FindChild("Bubble"));
    Print(runtime, "energyPlus", menu._addEnergyGemsSep->gameObject());
    Print(runtime, "coinIcon", *runtime.Find("Coins")->FindChild("Icon"));
    Print(runtime, "claim", reward.claim->gameObject());
    Print(runtime, "today", reward.cells.at(0)->gameObject());
    Print(runtime, "refill", noEnergy.refill->gameObject());
    Print(runtime, "noEnergyClose", noEnergy.close->gameObject());
    const char* tabs[] = {"tabHeroes", "tabUpgrades", "tabHome", "tabLevels"};
    for (int i = 0; i < 4; ++i)
        Print(runtime, tabs[i], *menu._tabs[static_cast<std::size_t>(i)].highlight->parent());

    // The panels, each open in turn: they share the room between the bars.
    noEnergy.Close();
    reward.Close();
    menu.OpenUpgrades();
    auto& upgrades = *runner.Find<wg::UpgradesPanel>(true);
    Print(runtime, "upgradeBuy", upgrades.shop->_select->gameObject());
    Print(runtime, "upgradeHealth", upgrades.shop->_hp.button->gameObject());
    Print(runtime, "upgradeTutor", *upgrades.tutorBuy->FindChild("Bubble"));
    menu.OpenShop();
    auto& heroes = *runner.Find<wg::HeroShopPanel>(true);
    for (std::size_t i = 0; i < heroes.shop->heroesButtons.size(); ++i)
        Print(runtime, ("hero" + std::to_string(i)).c_str(), heroes.shop->heroesButtons[i]->gameObject());
    // Hero 0 is owned: the select control stands where the buy control does.
    Print(runtime, "heroBuy", heroes.shop->select->gameObject());
    menu.OpenLevels();
    auto& levels = *runner.Find<wg::LevelsPanel>(true);
    for (std::size_t i = 0; i < levels.levels.size(); ++i)
        Print(runtime, ("level" + std::to_string(i + 1)).c_str(), levels.levels[i]->gameObject());
    Print(runtime, "levelsPlay", levels.play->gameObject());
    return 0;
}
