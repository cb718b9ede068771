/*
 * Builds the menu scene and joins its parts: the bars, the base panels between them, the screens
 * above, and one "Menu" object whose components run it. The widgets come first. Their pointers are
 * then assigned to the MenuManager, the two shops, the levels view and the rewards, and button
 * presses are bound to the managers' methods or to a screen's Open. Many presses are bound here
 * through Listen, while other buttons are handed over in fields. The order matters in several
 * places, as some steps read fields that earlier ones have set.
 */
#include "game/scenes/MenuSceneBuilder.h"

#include <cctype>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/AudioManager.h"
#include "game/content/GameContent.h"
#include "game/core/GameSceneManager.h"
#include "game/hero/HeroContentReader.h"
#include "game/menu/HeroShopController.h"
#include "game/menu/HeroShopData.h"
#include "game/menu/InstGemsAdd.h"
#include "game/menu/LevelsManager.h"
#include "game/menu/LevelsManagerNew.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuShowcase.h"
#include "game/menu/ShopController.h"
#include "game/profile/EnergyManager.h"
#include "game/profile/RewardsManager.h"
#include "game/profile/ShopData.h"
#include "game/profile/UpgradeContentReader.h"
#include "game/scenes/MenuHudBuilder.h"
#include "game/skills/SkillContentReader.h"
#include "game/skills/SkillData.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/screens/ExchangeScreen.h"
#include "game/ui/screens/GetGemsScreen.h"
#include "game/ui/screens/HeroShopPanel.h"
#include "game/ui/screens/LevelsPanel.h"
#include "game/ui/screens/LoadingPanel.h"
#include "game/ui/screens/MainPanel.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/NoEnergyPanel.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/UpgradesPanel.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Turns up to two battles into chapters and ignores the rest, as there are pictures and colours
// for two. With no battles the list is empty, and Build then adds no chapter cards to the menu.
std::vector<MainPanel::Chapter> Chapters(const std::vector<std::shared_ptr<const BattleSceneData>>& battles) {
    std::vector<MainPanel::Chapter> chapters;
    for (std::size_t i = 0; i < battles.size() && i < 2; ++i) {
        const BattleSceneData& battle = *battles[i];
        MainPanel::Chapter chapter;
        // Without chapter data the scene's own name is used unchanged and the chapter counts as
        // one level.
        chapter.name = battle.charterData ? Upper(battle.charterData->id) : battle.name;
        chapter.levels = battle.charterData ? static_cast<int>(battle.charterData->levelData.size()) : 1;
        chapter.picture = Icon::Named(i == 0 ? "tree" : "snowflake");
        chapter.color = i == 0 ? Rgb(0x4FAF5C) : Rgb(0x4C8FE0);
        chapters.push_back(chapter);
    }
    return chapters;
}

// What the hero shop's cards show of each hero: his record, his skill's picture and
// his weapon's first card.
std::vector<HeroShopPanel::Hero> HeroCards(const GameContent& content, const WeaponCatalog& catalog) {
    std::vector<HeroShopPanel::Hero> cards;
    const auto heroes = HeroContentReader::Find(content);
    const auto skills = SkillContentReader::Find(content);
    // Content without heroes gives a shop with no cards. Missing skills are tolerated instead: the
    // card is still made, without the skill's picture.
    if (!heroes) return cards;
    for (const auto& hero : heroes->heroes) {
        HeroShopPanel::Hero card;
        card.name = hero->name;
        card.picture = Picture::Named(hero->image);
        card.price = hero->price;
        card.priceType = hero->priceType;
        card.skillName = hero->skillName;
        // A negative id turns into a huge index here, so the one comparison with the list's size
        // rejects it as well as an id past the end.
        const auto at = static_cast<std::size_t>(hero->id);
        if (skills && at < skills->byHero.size() && skills->byHero[at])
            card.skill = Picture::Named(skills->byHero[at]->image);
        // A hero whose weapon is not in the catalog, or has no levels, keeps empty weapon fields;
        // front() must not be called on an empty list.
        if (const WeaponTypeParent* weapon = catalog.Find(hero->weapon);
            weapon && !weapon->weaponsLevels.empty()) {
            card.weaponName = weapon->weaponsLevels.front().Name;
            card.weapon = Picture::Named(weapon->weaponsLevels.front().Image);
        }
        cards.push_back(card);
    }
    return cards;
}

// Above every screen of the stack.
constexpr int kNoticeOrder = ScreenStack::kFirstSortingOrder + 1000;

// Skips a missing button, so optional widgets can be passed without a check. It also means a field
// has to be assigned before it is passed, or the action is silently left out. The menu is
// registered as the listener's owner, also for actions that work on other objects.
void Listen(Button* button, MenuManager& menu, std::function<void()> action) {
    if (button) button->onClick.AddListener(menu, std::move(action));
}

}  // namespace

// A static list built at the first call, so the returned reference stays valid. Its length sets
// how many days the reward screen is given.
const std::vector<MenuSceneBuilder::RewardDay>& MenuSceneBuilder::RewardDays() {
    static const std::vector<RewardDay> days = {{100, 1}, {5, 0}, {250, 1}, {10, 0}, {500, 1}, {25, 0}};
    return days;
}

const std::vector<int>& MenuSceneBuilder::ExchangeOffers() {
    static const std::vector<int> offers = {1, 5, 20};
    return offers;
}

void MenuSceneBuilder::Build(Runtime& runtime,
                             const std::vector<std::shared_ptr<const BattleSceneData>>& battles,
                             const std::shared_ptr<const GameContent>& content) {
    GameSceneManager::Create(runtime);
    MenuShowcase* showcase = MenuShowcase::Build(runtime, content.get());
    WeaponCatalog& catalog = WeaponCatalog::For(content);
    AudioManager* audio = AudioManager::Create(runtime);

    GameObject* canvas = UiFactory::MakeCanvas(runtime, "Canvas");
    ScreenStack& stack = ScreenStack::Of(*canvas);
    const MenuHudBuilder::Hud hud = MenuHudBuilder::Build(*canvas);

    // The base panels fill the room between the bars. They are built before the menu's
    // object, so the home panel is on the stack before a daily reward that the menu
    // offers as it wakes, and the reward lies over it.
    GameObject* room = UiFactory::MakeRect(
        *canvas, "Panels", MenuWidgets::Between(MenuHudBuilder::kTopBar, MenuHudBuilder::kTabBar));
    const std::vector<MainPanel::Chapter> chapters = Chapters(battles);
    // The second tab's offset from the centre of its group, -131, read from the widget and not
    // repeated as a number, so that the home panel follows if the tabs are moved.
    const float upgradesTab =
        hud.tabs[1].button->gameObject().GetComponent<RectTransform>()->anchoring.anchoredPosition.x;
    MainPanel* main = MainPanel::Build(*room, stack, chapters, upgradesTab);
    LevelsPanel* levels = LevelsPanel::Build(*room, stack);
    UpgradesPanel* upgrades = UpgradesPanel::Build(*room, stack);
    // The cards are copies made from the content and the catalog, so the catalog has to be fetched
    // before this.
    HeroShopPanel* heroes = HeroShopPanel::Build(*room, stack, HeroCards(*content, catalog));

    NoEnergyPanel* noEnergy = NoEnergyPanel::Build(*canvas, stack);
    ExchangeScreen* exchange =
        ExchangeScreen::Build(*canvas, stack, ExchangeOffers(), MenuManager::kCoinsPerGem);
    SettingsScreen* settings = SettingsScreen::Build(*canvas, stack);
    // A holder around the reward screen. The menu gets the holder as its reward, while the
    // RewardsManager gets the screen inside it.
    GameObject* reward = UiFactory::MakeRect(*canvas, "Reward", FillParent());
    std::vector<RewardScreen::Day> days;
    for (const RewardDay& day : RewardDays()) days.push_back({day.amount, day.priceType});
    RewardScreen* rewardScreen = RewardScreen::Build(*reward, stack, days);
    GetGemsScreen* getGems = GetGemsScreen::Build(*canvas, stack);
    LoadingPanel* loading = LoadingPanel::Build(*canvas, stack);

    GameObject* object = runtime.CreateObject("Menu");
    // The components are added before their fields are filled in, so what they do while being
    // added cannot use the widgets assigned below.
    auto* menu = object->AddComponent<MenuManager>();
    auto* energy = object->AddComponent<EnergyManager>();
    auto* rewards = object->AddComponent<RewardsManager>();
    auto* gems = object->AddComponent<InstGemsAdd>();
    // The same get-gems screen is given to the hero shop further down, so both lead to one place.
    gems->addGemsScreen = &getGems->gameObject();
    auto* levelView = object->AddComponent<LevelsManager>();
    levelView->parent = levels->map;
    levelView->_levelText = levels->levelText;
    levelView->charter1Slider = levels->cards->charter1Slider;
    levelView->charter2Slider = levels->cards->charter2Slider;

    menu->_coins = {hud.coins};
    menu->_gems = {hud.gems};
    menu->_energys = {hud.energy};
    menu->_lvlText = hud.level;
    menu->_xpSlider = hud.xp;
    menu->_xpText = hud.xpText;
    menu->_toShop = {hud.tabs[0].button};
    menu->_toUpgrades = {hud.tabs[1].button};
    // Gathers the ways back home: the battle tab and the close buttons of the other panels do the
    // same.
    menu->_toMain = {hud.tabs[2].button, levels->close, upgrades->close, heroes->close, noEnergy->close};
    menu->_addEnergyGems = noEnergy->refill;
    menu->_addEnergyGemsSep = hud.addEnergy;
    menu->_mainPanel = &main->gameObject();
    menu->_levelsPanel = &levels->gameObject();
    menu->_shopPanel = &heroes->gameObject();
    menu->_upgradesPanel = &upgrades->gameObject();
    menu->_noEnergyPanel = &noEnergy->gameObject();
    menu->_loadingPanel = &loading->gameObject();
    menu->_tutor2ToUpgrade = main->upgradePointer;
    menu->_tutor3BuyUpgrade = upgrades->tutorBuy;
    menu->_showcase = showcase;
    menu->_chosenLevels = levels->levels;
    // The button pointer is copied into each action, so the menu learns which level button was
    // pressed without an index.
    for (Button* level : levels->levels) Listen(level, *menu, [menu, level] { menu->ChooseLevel(level); });
    Listen(levels->play, *menu, [menu] { menu->StartGame(0); });

    ShopController* shop = upgrades->shop;
    shop->_menuManager = menu;
    shop->_shopData = &ShopData::Shared();
    // get() passes on the address without a share in the ownership, here and in the next line, so
    // these stay valid only as long as something else, such as the content, keeps the data.
    shop->_heroData = UpgradeContentReader::FindHeroData(*content).get();
    shop->_upgradesData = UpgradeContentReader::FindUpgradePerLevel(*content).get();

    HeroShopController* heroShop = heroes->shop;
    heroShop->_menuManager = menu;
    heroShop->_showcase = showcase;
    heroShop->_instGemsAdd = gems;
    heroShop->addGemsPanel = &getGems->gameObject();
    heroShop->wpl = &catalog.weaponsList();
    heroShop->coins = {hud.coins};
    heroShop->gems = {hud.gems};
    // Pairs buttons and weapons by position and stops at the shorter list, so the cards and
    // heroWeapons must be in the same order. Each button paired here has to carry a HeroShopData,
    // as the result is used unchecked.
    for (std::size_t i = 0; i < heroShop->heroesButtons.size() && i < catalog.heroWeapons().size(); ++i)
        heroShop->heroesButtons[i]->GetComponent<HeroShopData>()->weaponParent = catalog.heroWeapons()[i];
    menu->_overlayEffects = {&showcase->sparks->gameObject()};
    menu->_musicCheck = settings->soundMark;
    menu->reward = reward;
    menu->_rewardGift = &main->gift->gameObject();
    menu->_instGemsAdd = gems;
    menu->_audioManager = audio;
    menu->_loadingText = loading->chapter;
    // Reads the panel fields assigned above, so it must stay below them. Each pair ties a panel to
    // the highlight that is lit with it.
    menu->_tabs = {{menu->_shopPanel, hud.tabs[0].highlight},
                   {menu->_upgradesPanel, hud.tabs[1].highlight},
                   {menu->_mainPanel, hud.tabs[2].highlight},
                   {menu->_levelsPanel, hud.tabs[3].highlight}};
    for (std::size_t i = 0; i < main->cards.size(); ++i) {
        MainPanel::Card& card = main->cards[i];
        // Copied into the action by value: the loop's variables are gone by the time the button is
        // pressed.
        const int id = static_cast<int>(i);
        Listen(card.start, *menu, [menu, id] { menu->StartGame(id); });
        menu->_chosenLevelTexts.push_back(card.level);
        menu->_levelStars.push_back(card.stars);
        // Relies on the home panel having made no more cards than there are chapters, in the same
        // order.
        menu->_chapterLevels.push_back(chapters[i].levels);
        menu->_chapterNames.push_back(chapters[i].name);
        // The second chapter is the one that can be locked, so its card hands over the cover and
        // the lock.
        if (i == 1) {
            menu->startBut2 = card.lockCover;
            menu->lock2 = card.lockIcon;
        }
    }
    // The arrows are taken from the first card alone, and there may be no card when there are no
    // battles.
    if (!main->cards.empty()) {
        menu->_prevLevel = main->cards[0].previous;
        menu->_nextLevel = main->cards[0].next;
        Listen(menu->_prevLevel, *menu, [menu] { menu->StepLevel(-1); });
        Listen(menu->_nextLevel, *menu, [menu] { menu->StepLevel(1); });
    }
    // The levels tab has its own action, while the other three tabs are handed to the menu in its
    // _to lists.
    Listen(hud.tabs[3].button, *menu, [menu] { menu->OpenLevels(); });
    Listen(hud.addCoins, *menu, [exchange] { exchange->Open(); });
    // The gem count is copied into each action, so it does not depend on the offer afterwards.
    for (const ExchangeScreen::Offer& offer : exchange->offers)
        Listen(offer.button, *menu, [menu, count = offer.gems] { menu->GemsToGold(count); });
    Listen(main->settings, *menu, [settings] { settings->Open(); });
    Listen(settings->sound, *menu, [menu] { menu->ChangeMusic(); });
    settings->erased.AddListener(*menu, [menu] { menu->DeleteSavings(); });
    // The gift stands in for the reward screen that the first-play tutorial keeps back.
    Listen(main->gift, *menu, [menu] { menu->ShowReward(); });

    noEnergy->energyManager = energy;
    rewards->rewardScreen = &rewardScreen->gameObject();
    rewards->rewardCell = rewardScreen->cells;
    rewards->claim = rewardScreen->claim;
    // Has to follow the assignment of claim: before it the button would be null and Listen would
    // skip it.
    Listen(rewards->claim, *menu, [rewards] { rewards->Claim(); });

    // Collected once the panels are built, as a button added to the canvas after this would not be
    // in the list.
    audio->_buttons = canvas->GetComponentsInChildren<Button>(true);

    // Progress that cannot be saved is said over everything, screens included, under
    // the balances; it never takes a tap.
    GameObject* notices = UiFactory::MakeCanvas(runtime, "NoticeCanvas");
    notices->GetComponent<Canvas>()->sortingOrder = kNoticeOrder;
    // Hangs 176 units below the top edge: the bar's 160 and a gap of 16.
    SaveNotice::Build(
        *notices, AnchoredBox({0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -(MenuHudBuilder::kTopBar + 16.0f)}));
}

}  // namespace wg
