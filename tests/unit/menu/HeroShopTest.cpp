#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/menu/HeroShopController.h"
#include "game/menu/HeroShopData.h"
#include "game/menu/MenuShowcase.h"
#include "game/ui/screens/GetGemsScreen.h"
#include "game/ui/screens/HeroShopPanel.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/menu/MenuFixture.h"

namespace wg {
namespace {

using Profile = PrefsManager;
using Keys = PrefsManager::Keys;

// The shipped heroes: 0 everyone's, 1 for 500 coins, 2 for 1500 coins, 3 for 100 gems.
class HeroShopTest : public test::MenuScene {
protected:
    // Balances as the profile file holds them: the menu copies the file in as it opens.
    static void SetBalances(int coins, int gems) {
        Profile::ChangeCoins(coins - Profile::GetCoins());
        Profile::ChangeGems(gems - Profile::GetGems());
    }
    void OpenShop() {
        RewardTaken();
        OpenMenu();
        Tap(menu()._toShop.front());
        ASSERT_EQ(Top(), &ScreenOf<HeroShopPanel>());
    }
    HeroShopController& shop() { return *ScreenOf<HeroShopPanel>().shop; }
    HeroShopData& Card(int id) {
        return *shop().heroesButtons.at(static_cast<std::size_t>(id))->GetComponent<HeroShopData>();
    }
    void View(int id) { Tap(shop().heroesButtons.at(static_cast<std::size_t>(id))); }
    bool BuyShown() {
        return shop().buy->gameObject().activeSelf() && !shop().select->gameObject().activeSelf();
    }
    static bool Owned(int id) { return Settings::GetInt(PrefsManager::HeroOwnedKey(id), 0) == 1; }
    static bool Chosen(HeroShopData& card) {
        return card.chooseBG->activeSelf() && !card.unchooseBG->activeSelf();
    }
    MenuShowcase& stage() { return *runner.Find<MenuShowcase>(true); }
};

// A new profile: hero 0 owned and chosen, on view when the shop opens and on the
// stage; every other card shows its price in its currency.
TEST_F(HeroShopTest, ANewProfileOwnsAndPlaysHeroZero) {
    OpenShop();
    EXPECT_TRUE(Owned(0));
    EXPECT_EQ(shop().mainId, 0);
    EXPECT_EQ(shop().mainName->text, "ROOK");
    EXPECT_EQ(shop().selectText->text, "SELECTED");
    EXPECT_FALSE(shop().select->interactable);
    EXPECT_EQ(stage().shownHero(), 0);
    const char* prices[] = {"", "500", "1500", "100"};
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        HeroShopData& card = Card(id);
        EXPECT_EQ(Chosen(card), id == 0);
        EXPECT_EQ(card.priceOnCard->activeSelf(), id != 0);
        if (id > 0) {
            EXPECT_EQ(card.priceOnCard->FindChild("Text")->GetComponent<Label>()->text, prices[id]);
        }
    }
    View(3);
    EXPECT_EQ(shop().mainName->text, "ZORAN");
    EXPECT_EQ(shop().priceText->text, "100");
    EXPECT_TRUE(shop().priceTypeBut->GetChild(1).gameObject().activeSelf()) << "the gem sign";
    EXPECT_FALSE(shop().priceTypeBut->GetChild(0).gameObject().activeSelf());
    EXPECT_EQ(shop().mainSkillName->text, "ARCANE BLAST");
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(stage().shownHero(), 3) << "the hero on view stands on the stage";
    Tap(ScreenOf<HeroShopPanel>().close);
    EXPECT_EQ(stage().shownHero(), 0) << "the chosen hero is back once the shop closes";
}

// A purchase takes the price in its own currency only, and only when the balance pays
// for it; it reaches the profile file, so the menu's next copy of the file keeps it;
// it never selects the hero.
TEST_F(HeroShopTest, APurchasePaysInItsCurrencyAndStaysPaid) {
    struct Case {
        int hero;
        int coins, gems;
        bool bought;
        int coinsAfter, gemsAfter;
    };
    const Case cases[] = {
        {1, 499, 50, false, 499, 50},                                       // one coin short
        {1, 500, 50, true, 0, 50},                                          // exactly the price
        {3, 10000, 99, false, 10000, 99}, {3, 10000, 100, true, 10000, 0},  // gems only, however many coins
        {2, 1600, 0, true, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " with " + std::to_string(c.coins) + " coins and " +
                     std::to_string(c.gems) + " gems");
        Settings::DeleteKey(PrefsManager::HeroOwnedKey(c.hero));
        SetBalances(c.coins, c.gems);
        OpenShop();
        View(c.hero);
        Tap(shop().buy);
        EXPECT_EQ(Owned(c.hero), c.bought);
        EXPECT_EQ(BuyShown(), !c.bought);
        EXPECT_EQ(Card(c.hero).priceOnCard->activeSelf(), !c.bought);
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter);
        EXPECT_EQ(Profile::GetGems(), c.gemsAfter);
        EXPECT_EQ(FileRecord().coins, c.coinsAfter);
        EXPECT_EQ(FileRecord().gems, c.gemsAfter);
        EXPECT_EQ(Settings::GetInt(Keys::hero, 0), 0) << "buying does not select";
        EXPECT_TRUE(Chosen(Card(0)));
        EXPECT_EQ(Top() == &ScreenOf<GetGemsScreen>(), !c.bought && c.hero == 3) << "too few gems offer more";
        ReopenMenu();
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter) << "the price is in the file the menu copies in";
        EXPECT_EQ(Profile::GetGems(), c.gemsAfter);
    }
}

// A hero is bought once, however fast the button is pressed.
TEST_F(HeroShopTest, PressingBuyAgainChargesNothingMore) {
    SetBalances(5000, 0);
    OpenShop();
    View(1);
    for (int i = 0; i < 4; ++i) shop().Buy();
    runner.Frames(1);
    EXPECT_TRUE(Owned(1));
    EXPECT_EQ(Profile::GetCoins(), 4500);
    EXPECT_EQ(FileRecord().coins, 4500);
}

// Selecting: only an owned hero can be chosen; the choice is stored, shown on the cards,
// on the select button and on the stage, and plays in the next match.
TEST_F(HeroShopTest, OnlyAnOwnedHeroCanBeSelected) {
    SetBalances(600, 0);
    OpenShop();
    View(2);
    shop().Select();  // not owned: the control is hidden, and the call does nothing
    EXPECT_EQ(Settings::GetInt(Keys::hero, 0), 0);
    View(1);
    Tap(shop().buy);
    ASSERT_TRUE(Owned(1));
    Tap(shop().select);
    EXPECT_EQ(Settings::GetInt(Keys::hero, 0), 1);
    EXPECT_TRUE(Chosen(Card(1)));
    EXPECT_FALSE(Chosen(Card(0)));
    EXPECT_EQ(shop().selectText->text, "SELECTED");
    View(0);
    EXPECT_EQ(shop().selectText->text, "SELECT");
    EXPECT_TRUE(shop().select->interactable);
    Tap(ScreenOf<HeroShopPanel>().close);
    EXPECT_EQ(stage().shownHero(), 1);
    Tap(home().cards[0].start);
    ASSERT_TRUE(ReachBattle());
    EXPECT_EQ(hero()._baseWeapon->id, "axe");
}

// A stored hero that names no hero (an edited or older profile) shows hero 0 as the
// chosen one, in the shop and on the stage.
TEST_F(HeroShopTest, AStoredHeroOfNoHeroShowsHeroZero) {
    for (const int stored : {7, -1, 4}) {
        SCOPED_TRACE(stored);
        Settings::SetInt(Keys::hero, stored);
        OpenShop();
        EXPECT_TRUE(Chosen(Card(0)));
        for (int id = 1; id < 4; ++id) EXPECT_FALSE(Chosen(Card(id))) << id;
        EXPECT_EQ(shop().mainId, 0);
        EXPECT_EQ(stage().shownHero(), 0);
    }
}

// A bought hero's weapon joins the weapons battles offer, once: a weapon the designers
// listed already is not added a second time.
TEST_F(HeroShopTest, ABoughtHerosWeaponIsOfferedOnce) {
    files.Edit("weapons.json", [](nlohmann::json& d) { d["availableWeapons"] = {"sword", "shield"}; });
    SetBalances(10000, 0);
    OpenShop();
    const auto& available = WeaponCatalog::For(content).weaponsList().availableWeapons;
    auto count = [&](const char* id) {
        return std::count_if(available.begin(), available.end(),
                             [id](const WeaponTypeParent* w) { return w->id == id; });
    };
    ASSERT_EQ(count("axe"), 0);
    View(1);  // the axe
    Tap(shop().buy);
    EXPECT_EQ(count("axe"), 1);
    View(2);  // the shield, listed already
    Tap(shop().buy);
    EXPECT_EQ(count("shield"), 1);
    EXPECT_EQ(available.size(), 3u);
}

}  // namespace
}  // namespace wg
