#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "engine/ui/Label.h"
#include "game/menu/ShopController.h"
#include "game/profile/ShopData.h"
#include "game/ui/screens/UpgradesPanel.h"
#include "unit/menu/MenuFixture.h"

namespace wg {
namespace {

using Profile = PrefsManager;
using DT = JSONSaver::DataTypes;

class UpgradeShopTest : public test::MenuScene {
protected:
    void SetUp() override { ShopData::Shared() = ShopData(); }
    void TearDown() override { ShopData::Shared() = ShopData(); }

    // Coins as the profile file holds them: the menu copies the file in as it opens.
    static void SetCoins(int coins) { Profile::ChangeCoins(coins - Profile::GetCoins()); }
    // The menu open on the upgrade shop.
    void OpenShop() {
        RewardTaken();
        OpenMenu();
        Tap(menu()._toUpgrades.front());
        ASSERT_EQ(Top(), &ScreenOf<UpgradesPanel>());
    }
    ShopController& shop() { return *ScreenOf<UpgradesPanel>().shop; }
    void Buy() { Tap(shop()._select); }
    bool BuyLooksUsable() { return shop()._canBuyBut->activeSelf() && !shop()._noCanBuyBut->activeSelf(); }
    // The profile file's kept copy: what the file held before its last write.
    GameData BackupRecord() const {
        std::ifstream in(AtomicFile::BackupPath(data / JSONSaver::fileName), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return GameData::FromJson(text).value_or(GameData());
    }
};

TEST(UpgradePrices, TheNextLevelsPriceDependsOnTheLevelOwnedOnly) {
    struct Case {
        int owned;
        std::int64_t price;
    };
    for (const Case c : {Case{0, 20}, Case{1, 50}, Case{2, 150}, Case{3, 300}, Case{4, 900}, Case{5, 1500},
                         Case{6, 5000}, Case{7, 12500}, Case{9, 37500}, Case{29, 287500}, Case{-3, 20},
                         Case{2000000000, (2000000000ll - 6) * 12500}})
        EXPECT_EQ(ShopController::Price(c.owned), c.price) << c.owned;
}

// A new profile: every upgrade at level 0 and 20 coins; with none the buy button is
// faded and says why, and pressing it buys nothing.
TEST_F(UpgradeShopTest, ANewProfileSeesEveryUpgradeAtLevelZeroForTwentyCoins) {
    OpenShop();
    ShopController& s = shop();
    EXPECT_EQ(s._upgradeName->text, "HEALTH") << "health is chosen at first";
    EXPECT_TRUE(s._hp.highlight->activeSelf());
    for (const ShopController::Row& row : ShopController::Rows()) {
        SCOPED_TRACE(row.title);
        ShopController::Cell& cell = s.*row.cell;
        EXPECT_EQ(cell.level->text, "Lvl.0");
        Tap(cell.button);
        EXPECT_EQ(s._upgradeName->text, row.title);
        EXPECT_EQ(s._upgradeCost->text, "20");
        EXPECT_EQ(s._upgradeLevel->text, "Lvl.0 / " + std::to_string(s.MaxLevel(row)));
        EXPECT_TRUE(cell.highlight->activeSelf());
        EXPECT_FALSE(s._hp.highlight->activeSelf() && row.cell != &ShopController::_hp);
        EXPECT_FALSE(BuyLooksUsable());
        EXPECT_EQ(s._noCanBuyWhy->text, "NOT ENOUGH COINS");
        Buy();
        EXPECT_EQ(s._shopData->*row.level, 0);
    }
    EXPECT_EQ(FileRecord().heroMaxHealthLevel, 0);
    EXPECT_EQ(Profile::GetCoins(), 0);
}

// The shop's own words for the shipped records, as the players read them.
TEST_F(UpgradeShopTest, TitlesAndDescriptionsAsShipped) {
    OpenShop();
    const std::pair<const char*, const char*> shipped[] = {
        {"HEALTH", "Increase health by 20 per level"},
        {"REGENERATION", "Increase regeneration by 0.3 HP/second per level"},
        {"MOVE SPEED", "Increase move speed by 10% per level"},
        {"ARMOR", "Increase armor by 10% per level"},
        {"DAMAGE", "Increase damage by 10% per level"},
        {"ATTACK SPEED", "Increase attack speed by 10% per level"},
        {"ROTATION", "Increase speed of rotating weapons by 10% per level"},
        {"HIT FORCE", "Increase force of pushing enemies by 10% per level"},
        {"EXPERIENCE", "Increase amount of collected XP by 10% per level"},
        {"COINS", "Increase amount of collected coins by 10% per level"},
    };
    ASSERT_EQ(ShopController::Rows().size(), std::size(shipped));
    for (std::size_t i = 0; i < std::size(shipped); ++i) {
        Tap((shop().*ShopController::Rows()[i].cell).button);
        EXPECT_EQ(shop()._upgradeName->text, shipped[i].first);
        EXPECT_EQ(shop()._upgradeDescr->text, shipped[i].second);
    }
}

// Exactly the price: the level is bought, the coins are 0, the file holds both, the
// button shows level 1 and the next price; with nothing left a second press buys nothing.
TEST_F(UpgradeShopTest, ExactCoinsBuyTheLevelAndLeaveNothing) {
    SetCoins(20);
    OpenShop();
    EXPECT_TRUE(BuyLooksUsable());
    Buy();
    EXPECT_EQ(Profile::GetCoins(), 0);
    EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, 1);
    EXPECT_EQ(ShopData::Shared().priceModif, 1);
    EXPECT_EQ(FileRecord().coins, 0);
    EXPECT_EQ(FileRecord().heroMaxHealthLevel, 1);
    EXPECT_EQ(shop()._hp.level->text, "Lvl.1");
    EXPECT_EQ(shop()._upgradeCost->text, "50");
    EXPECT_TRUE(shop()._hp.effect->activeSelf()) << "the purchase flashes on its tile";
    EXPECT_FALSE(BuyLooksUsable());
    EXPECT_EQ(runner.runtime().Find("Coins")->FindChild("Text")->GetComponent<Label>()->text, "0");
    Buy();
    EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, 1);
    EXPECT_EQ(Profile::GetCoins(), 0);
}

// However fast the button is pressed, each press pays the price of the level it buys,
// no balance goes below 0 and no level past the maximum; move speed stops at 3
// whatever the other maxima are.
TEST_F(UpgradeShopTest, PressesInARowNeverOverspendOrPassTheMaximum) {
    struct Case {
        const char* upgrade;
        int coins;
        int presses;
        int levelAfter;
        int coinsAfter;
    };
    const Case cases[] = {
        {"HEALTH", 60, 5, 1, 40},             // 20, then 50 is more than 40
        {"HEALTH", 220, 5, 3, 0},             // 20 + 50 + 150
        {"MOVE SPEED", 100000, 8, 3, 99780},  // 20 + 50 + 150, then the maximum
        {"REGENERATION", 100000000, 14, 10,
         100000000 - 20 - 50 - 150 - 300 - 900 - 1500 - 5000 - 12500 - 25000 - 37500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upgrade) + " with " + std::to_string(c.coins));
        ShopData::Shared() = ShopData();
        JSONSaver::UpdateJsonFields(
            {{DT::heroMaxHealthLevel, 0}, {DT::heroSpeedLevel, 0}, {DT::heroRegenerateLevel, 0}});
        SetCoins(c.coins);
        OpenShop();
        ShopController& s = shop();
        s.maxLvlHP = 99;
        s.maxLvlReg = 10;
        const ShopController::Row* row = nullptr;
        for (const ShopController::Row& r : ShopController::Rows())
            if (std::string(r.title) == c.upgrade) row = &r;
        ASSERT_NE(row, nullptr);
        Tap((s.*row->cell).button);
        // All in one frame, as a player hammering the button can.
        for (int i = 0; i < c.presses; ++i) s._select->Click();
        runner.Frames(1);
        EXPECT_EQ(s._shopData->*row->level, c.levelAfter);
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter);
        const GameData file = FileRecord();
        EXPECT_EQ(file.coins, c.coinsAfter);
        EXPECT_EQ(file.*GameData::IntFields()[static_cast<std::size_t>(row->dataType)].member, c.levelAfter);
        EXPECT_FALSE(BuyLooksUsable());
        if (c.levelAfter == s.MaxLevel(*row)) {
            EXPECT_EQ(s._noCanBuyWhy->text, "MAX LEVEL");
            EXPECT_EQ(s._gainNext->text, "MAX");
        }
    }
}

// The coins and the new level reach the file in one write: the copy the write kept
// aside is the profile as it was before the purchase, never one with the coins taken
// and the level not yet given.
TEST_F(UpgradeShopTest, APurchaseWritesItsCoinsAndLevelTogether) {
    SetCoins(500);
    JSONSaver::UpdateJsonFile(DT::weapDamageLevel, 2);
    OpenShop();
    Tap(shop()._damage.button);
    EXPECT_EQ(shop()._upgradeCost->text, "150");
    Buy();
    const GameData before = BackupRecord();
    EXPECT_EQ(before.coins, 500);
    EXPECT_EQ(before.weapDamageLevel, 2);
    const GameData after = FileRecord();
    EXPECT_EQ(after.coins, 350);
    EXPECT_EQ(after.weapDamageLevel, 3);
}

// A purchase is in the file at once: the next visit, and the next start of the game,
// show the same levels, and the match after it uses them.
TEST_F(UpgradeShopTest, APurchaseSurvivesAReloadAndReachesTheNextMatch) {
    SetCoins(1000);
    OpenShop();
    Buy();
    Buy();
    Tap(shop()._xp.button);
    Buy();
    ReopenMenu();
    EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, 2);
    ShopData::Shared() = ShopData();  // as a new run of the game starts
    ReopenMenu();
    EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, 2) << "the menu reads the levels from the file";
    EXPECT_EQ(ShopData::Shared().heroMultiplyXpReceivedLevel, 1);
    Tap(menu()._toUpgrades.front());
    EXPECT_EQ(shop()._hp.level->text, "Lvl.2");
    EXPECT_EQ(shop()._xp.level->text, "Lvl.1");
    EXPECT_EQ(shop()._upgradeCost->text, "150");
    EXPECT_EQ(Profile::GetCoins(), 1000 - 20 - 50 - 20);
    Tap(ScreenOf<UpgradesPanel>().close);
    Tap(home().cards[0].start);
    ASSERT_TRUE(ReachBattle());
    // The fixture's base is a million: two levels add 20 each.
    EXPECT_FLOAT_EQ(hero()._maxHealth, 1.0e6f + 40.0f);
}

// The first return's tutorial: the pointer leads to the shop, whose own pointer buys
// the first health level on the same terms as the button; the shop shows the new
// level and price at once, and a second tutorial purchase buys nothing.
TEST_F(UpgradeShopTest, TheTutorialsPurchaseIsAnOrdinaryOne) {
    struct Case {
        int coins;
        int levelAfter;
        int coinsAfter;
    };
    for (const Case c : {Case{35, 1, 15}, Case{5, 0, 5}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        ShopData::Shared() = ShopData();
        JSONSaver::UpdateJsonFile(DT::heroMaxHealthLevel, 0);
        SetCoins(c.coins);
        Profile::ChangeFirstPlay(2);
        OpenMenu();
        ASSERT_TRUE(menu()._tutor2ToUpgrade->activeInHierarchy());
        Tap(menu()._toUpgrades.front());
        UpgradesPanel& panel = ScreenOf<UpgradesPanel>();
        ASSERT_TRUE(panel.tutorBuy->activeInHierarchy());
        // Another upgrade on view: the tutorial still pays health's price, not the one shown.
        shop()._shopData->weapDamageLevel = 5;
        Tap(shop()._damage.button);
        ASSERT_EQ(shop()._upgradeCost->text, "1500");
        Tap(shop()._tutorBuy);
        EXPECT_FALSE(panel.tutorBuy->activeSelf());
        EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, c.levelAfter);
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter);
        EXPECT_EQ(FileRecord().heroMaxHealthLevel, c.levelAfter);
        Tap(shop()._hp.button);
        EXPECT_EQ(shop()._upgradeCost->text, c.levelAfter == 1 ? "50" : "20");
        shop().BuyTutor(shop()._hp.button);
        EXPECT_EQ(ShopData::Shared().heroMaxHealthLevel, c.levelAfter);
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter);
    }
}

// Wiping the profile takes the owned levels with it: the next match is a fresh hero's.
TEST_F(UpgradeShopTest, AWipeTakesTheLevelsWithIt) {
    SetCoins(100);
    OpenShop();
    Buy();
    ASSERT_EQ(ShopData::Shared().heroMaxHealthLevel, 1);
    menu().DeleteSavings();
    EXPECT_EQ(ShopData::Shared(), ShopData{.priceModif = 1});
}

}  // namespace
}  // namespace wg
