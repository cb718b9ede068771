#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioManager.h"
#include "game/menu/InstGemsAdd.h"
#include "game/profile/RewardsManager.h"
#include "game/ui/screens/ExchangeScreen.h"
#include "game/ui/screens/GetGemsScreen.h"
#include "game/ui/screens/LoadingPanel.h"
#include "game/ui/screens/NoEnergyPanel.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/UpgradesPanel.h"
#include "unit/menu/MenuFixture.h"

namespace wg {
namespace {

using Profile = PrefsManager;
using Keys = PrefsManager::Keys;

class MenuManagerTest : public test::MenuScene {
protected:
    static void SetEnergy(int energy) { Settings::SetInt(Keys::energy, energy); }
    // Balances as the profile file holds them: the menu copies the file in as it opens.
    static void SetBalances(int coins, int gems) {
        Profile::ChangeCoins(coins - Profile::GetCoins());
        Profile::ChangeGems(gems - Profile::GetGems());
    }
    const std::string& LabelText(const char* pill) {
        return runner.runtime().Find(pill)->FindChild("Text")->GetComponent<Label>()->text;
    }
};

// A new profile opens straight into its first match of chapter 1, for 10 of its 50
// energy; the match shows the tutorial; the first return points at the upgrade shop
// and keeps the daily reward back; the visit after that is a normal one.
TEST_F(MenuManagerTest, ANewPlayerGoesFromTheMenuIntoHisFirstMatchAndBack) {
    Profile::ChangeFirstPlay(1);
    LogCapture log;
    OpenMenu();
    EXPECT_EQ(log.Count("one"), 1);
    EXPECT_EQ(Top(), &ScreenOf<LoadingPanel>());
    EXPECT_EQ(ScreenOf<LoadingPanel>().chapter->text, "FOREST");
    EXPECT_EQ(Profile::GetEnergy(), 40);
    EXPECT_EQ(FileRecord().firstPlay, 2);
    EXPECT_FALSE(menu().reward->activeSelf());
    ASSERT_TRUE(ReachBattle());
    EXPECT_EQ(runner.runtime().activeSceneName(), MatchManager::kForestScene);
    ASSERT_TRUE(match().needTutor);

    OpenTimedStage();
    Click(ui()._disactTutorKill);
    WinWave();
    ReachWinScreen();
    ASSERT_TRUE(ui()._finWaveObj->activeSelf()) << "a first match ends after its first wave";
    Click(ui()._finishButton);
    Click(ui()._finLevelButton);
    ASSERT_EQ(runner.runtime().activeSceneName(), SceneList::kMenuScene);
    EXPECT_EQ(log.Count("two"), 1);
    EXPECT_EQ(FileRecord().firstPlay, 0);
    EXPECT_TRUE(menu()._tutor2ToUpgrade->activeInHierarchy());
    EXPECT_EQ(Top(), &home()) << "no daily reward over the pointer";
    EXPECT_FALSE(menu().reward->activeSelf());
    EXPECT_TRUE(home().gift->gameObject().activeInHierarchy()) << "the reward waits behind the gift";
    Tap(menu()._toUpgrades.front());
    EXPECT_FALSE(menu()._tutor2ToUpgrade->activeSelf());
    EXPECT_EQ(Top(), &ScreenOf<UpgradesPanel>());

    ReopenMenu();
    EXPECT_EQ(log.Count("zero"), 1);
    EXPECT_EQ(Top(), &ScreenOf<RewardScreen>()) << "the reward comes over the home panel";
    EXPECT_EQ(stack().screens().front(), &home());
    EXPECT_FALSE(home().gift->gameObject().activeInHierarchy());
}

// The gift shown on the first return opens the reward that waits behind it.
TEST_F(MenuManagerTest, TheGiftOpensTheRewardKeptBack) {
    Profile::ChangeFirstPlay(2);
    OpenMenu();
    Tap(home().gift);
    EXPECT_EQ(Top(), &ScreenOf<RewardScreen>());
    Tap(ScreenOf<RewardScreen>().claim);
    EXPECT_EQ(Profile::GetCoins(), 100);
    EXPECT_EQ(LabelText("Coins"), "100");
    EXPECT_EQ(Top(), &home());
    EXPECT_FALSE(home().gift->gameObject().activeInHierarchy());
}

// A match costs 10: with less the no-energy panel comes over the menu and nothing is
// spent; with enough the loading panel covers the menu and the battle loads.
TEST_F(MenuManagerTest, AMatchNeedsTenEnergy) {
    struct Case {
        int energy;
        bool starts;
    };
    for (const Case c : {Case{9, false}, Case{3, false}, Case{10, true}, Case{12, true}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy");
        SetEnergy(c.energy);
        RewardTaken();
        OpenMenu();
        Tap(home().cards[0].start);
        if (c.starts) {
            EXPECT_EQ(Top(), &ScreenOf<LoadingPanel>());
            EXPECT_EQ(Profile::GetEnergy(), c.energy - 10);
            EXPECT_TRUE(ReachBattle());
        } else {
            EXPECT_EQ(Top(), &ScreenOf<NoEnergyPanel>());
            EXPECT_TRUE(home().isOpen()) << "the no-energy panel comes over the home panel";
            EXPECT_FALSE(ReachBattle());
            EXPECT_EQ(Profile::GetEnergy(), c.energy);
        }
    }
}

// A second press while the first start is under way spends nothing more, and the
// loading panel takes every tap meanwhile.
TEST_F(MenuManagerTest, AStartPressedTwiceSpendsOnce) {
    SetEnergy(30);
    RewardTaken();
    OpenMenu();
    Button* start = home().cards[0].start;
    start->Click();
    start->Click();
    menu().StartGame(0);
    EXPECT_EQ(Profile::GetEnergy(), 20);
    EXPECT_FALSE(TakesPresses(start->gameObject()));
    ASSERT_TRUE(ReachBattle());
    EXPECT_EQ(Profile::GetEnergy(), 20);
    ReopenMenu();
    EXPECT_EQ(Profile::GetEnergy(), 20) << "the spent energy stays spent when the menu loads the file";
}

// Chapter 2 opens once every level of chapter 1 is won; until then its card is covered
// by its lock, which takes the taps, and a start asked for in code does nothing.
TEST_F(MenuManagerTest, ChapterTwoStaysLockedUntilChapterOneIsWon) {
    for (const int unlocked : {3, 4}) {
        SCOPED_TRACE(std::to_string(unlocked) + " levels of chapter 1 won");
        Profile::ChangeUnlockedLevel1(unlocked - Profile::GetUnlockedLevelCharter1());
        SetEnergy(50);
        RewardTaken();
        OpenMenu();
        const MainPanel::Card& card = home().cards[1];
        const bool locked = unlocked < 4;
        EXPECT_EQ(card.lockCover->activeSelf(), locked);
        EXPECT_EQ(card.lockIcon->activeSelf(), locked);
        EXPECT_EQ(TakesPresses(card.start->gameObject()), !locked);
        menu().StartGame(1);
        EXPECT_EQ(Profile::GetEnergy(), locked ? 50 : 40);
        EXPECT_EQ(ReachBattle(), !locked);
        if (!locked) {
            EXPECT_EQ(runner.runtime().activeSceneIndex(), 2);
            EXPECT_EQ(match().charter, 1);
        }
    }
}

// A full bar for 10 gems: refused at full energy (nothing charged); too few gems open
// the get-gems screen over the no-energy panel, which closes back to it.
TEST_F(MenuManagerTest, AFullEnergyBarCostsTenGems) {
    struct Case {
        int energy, gems;
        int energyAfter, gemsAfter;
        bool askForGems;
    };
    for (const Case c : {Case{40, 12, 50, 2, false}, Case{50, 12, 50, 12, false}, Case{40, 5, 40, 5, true},
                         Case{0, 10, 50, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy, " + std::to_string(c.gems) + " gems");
        SetEnergy(c.energy);
        SetBalances(0, c.gems);
        RewardTaken();
        OpenMenu();
        Tap(menu()._addEnergyGemsSep);
        ASSERT_EQ(Top(), &ScreenOf<NoEnergyPanel>());
        menu().AddEnergyGems();
        runner.Frames(1);
        EXPECT_EQ(Profile::GetEnergy(), c.energyAfter);
        EXPECT_EQ(Profile::GetGems(), c.gemsAfter);
        EXPECT_EQ(FileRecord().gems, c.gemsAfter);
        EXPECT_EQ(LabelText("Energy"), std::to_string(c.energyAfter) + "/50");
        auto& gems = ScreenOf<GetGemsScreen>();
        EXPECT_EQ(Top() == &gems, c.askForGems);
        if (c.askForGems) {
            Tap(gems.close);
            EXPECT_EQ(Top(), &ScreenOf<NoEnergyPanel>());
        } else if (c.energy < 50) {
            EXPECT_EQ(Top(), &home()) << "a refill goes back home";
        }
        if (ScreenOf<NoEnergyPanel>().isOpen()) {
            EXPECT_EQ(ScreenOf<NoEnergyPanel>().refill->interactable, Profile::GetEnergy() < 50)
                << "a full bar is not offered again";
        }
    }
}

// Gems for coins, 100 a gem, only what the balance holds; the exchange reaches the
// file, so the menu's next load keeps it.
TEST_F(MenuManagerTest, GemsBecomeCoinsAndStaySo) {
    struct Case {
        int gems, coins, exchange;
        int gemsAfter, coinsAfter;
    };
    for (const Case c : {Case{5, 10, 3, 2, 310}, Case{2, 10, 3, 2, 10}, Case{5, 10, 5, 0, 510},
                         Case{5, 10, 0, 5, 10}, Case{5, 10, -2, 5, 10}}) {
        SCOPED_TRACE(std::to_string(c.exchange) + " of " + std::to_string(c.gems) + " gems");
        SetBalances(c.coins, c.gems);
        RewardTaken();
        OpenMenu();
        menu().GemsToGold(c.exchange);
        EXPECT_EQ(Profile::GetGems(), c.gemsAfter);
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter);
        EXPECT_EQ(LabelText("Coins"), std::to_string(c.coinsAfter));
        ReopenMenu();
        EXPECT_EQ(Profile::GetGems(), c.gemsAfter);
        EXPECT_EQ(Profile::GetCoins(), c.coinsAfter);
    }
    // The screen's offers: those the balance cannot pay are faded.
    SetBalances(0, 6);
    ReopenMenu();
    Tap(runner.runtime().Find("Coins")->FindChild("Add")->GetComponent<Button>());
    auto& exchange = ScreenOf<ExchangeScreen>();
    ASSERT_EQ(Top(), &exchange);
    for (const ExchangeScreen::Offer& offer : exchange.offers)
        EXPECT_EQ(offer.button->interactable, offer.gems <= 6) << offer.gems;
    Tap(exchange.offers.at(1).button);
    EXPECT_EQ(Profile::GetCoins(), 100 * exchange.offers.at(1).gems);
}

// ChangeLevel steps the choice and stops one below the unlocked level; SetLevel takes
// any level up to the unlocked one; both refuse what lies outside.
TEST_F(MenuManagerTest, ChangeLevelStopsBelowTheUnlockedLevelAndSetLevelReachesIt) {
    struct Step {
        const char* op;
        int argument;
        int chosenAfter;
    };
    Profile::ChangeUnlockedLevel1(2);
    RewardTaken();
    OpenMenu();
    ASSERT_EQ(Profile::GetChosenLevelCharter1(), 2) << "the menu starts at the newest level";
    for (const Step s : {Step{"set", 1, 1}, Step{"change", 1, 1}, Step{"set", 2, 2}, Step{"set", 3, 2},
                         Step{"change", -1, 1}, Step{"change", -1, 0}, Step{"change", -1, 0},
                         Step{"set", -1, 0}, Step{"change", 2, 0}, Step{"change", 1, 1}}) {
        SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.argument));
        if (std::string(s.op) == "set")
            menu().SetLevel(s.argument);
        else
            menu().ChangeLevel(s.argument);
        EXPECT_EQ(Profile::GetChosenLevelCharter1(), s.chosenAfter);
        EXPECT_EQ(home().cards[0].level->text, "LEVEL " + std::to_string(s.chosenAfter + 1));
    }
}

// The card's arrows move the choice over the levels that can be played.
TEST_F(MenuManagerTest, TheLevelArrowsStayWithinThePlayableLevels) {
    Profile::ChangeUnlockedLevel1(1);
    RewardTaken();
    OpenMenu();
    const MainPanel::Card& card = home().cards[0];
    EXPECT_EQ(card.level->text, "LEVEL 2");
    EXPECT_TRUE(card.previous->interactable);
    EXPECT_FALSE(card.next->interactable);
    Tap(card.previous);
    EXPECT_EQ(card.level->text, "LEVEL 1");
    EXPECT_FALSE(card.previous->interactable);
    Tap(card.next);
    EXPECT_EQ(card.level->text, "LEVEL 2") << "back to the newest level";
    EXPECT_EQ(Profile::GetChosenLevelCharter1(), 1);
    const int won[] = {1, 0, 0, 0};
    for (std::size_t i = 0; i < card.stars.size(); ++i)
        EXPECT_EQ(card.stars[i]->picture, Picture::Named(won[i] ? "star" : "starEmpty")) << i;
}

// ChooseLevel takes the place of the button in the list; a button not in it gives the
// list's length, which SetLevel takes only when that many levels are unlocked.
TEST_F(MenuManagerTest, ChooseLevelTakesTheButtonsPlace) {
    Profile::ChangeUnlockedLevel1(3);
    RewardTaken();
    OpenMenu();
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(runner.runtime().CreateObject("Level")->AddComponent<Button>());
    menu()._chosenLevels = buttons;
    menu().ChooseLevel(buttons[1]);
    EXPECT_EQ(Profile::GetChosenLevelCharter1(), 1);
    menu().ChooseLevel(nullptr);
    EXPECT_EQ(Profile::GetChosenLevelCharter1(), 3);
    menu()._chosenLevels.pop_back();
    menu().ChooseLevel(buttons[0]);
    EXPECT_EQ(Profile::GetChosenLevelCharter1(), 0);
}

// The account level and its bar; level 0 has a bar of no length, which draws empty.
TEST_F(MenuManagerTest, TheExperienceBarFollowsTheAccountLevel) {
    struct Case {
        int level, xp;
        float max, fraction;
        const char* text;
    };
    for (const Case c : {Case{0, 0, 0.0f, 0.0f, "0"}, Case{0, 40, 0.0f, 0.0f, "40"},
                         Case{3, 120, 300.0f, 0.4f, "120/300"}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.xp));
        // As the profile file holds them: the menu takes them from there.
        JSONSaver::UpdateJsonFile(JSONSaver::DataTypes::playerLevel, c.level);
        JSONSaver::UpdateJsonFile(JSONSaver::DataTypes::playerXP, c.xp);
        RewardTaken();
        OpenMenu();
        Slider& bar = *menu()._xpSlider;
        EXPECT_EQ(bar.maxValue(), c.max);
        EXPECT_EQ(bar.normalizedValue(), c.fraction);
        runner.runtime().system<UiSystem>().Layout();
        const float width = bar.gameObject().GetComponent<RectTransform>()->rect().Width();
        EXPECT_FLOAT_EQ(bar.fillRect->rect().Width(), width * c.fraction);
        EXPECT_EQ(menu()._lvlText->text, std::to_string(c.level));
        EXPECT_EQ(menu()._xpText->text, c.text);
    }
}

// Every visit to the menu copies the file into the stored settings: a balance changed
// only in the settings goes back to the file's, and each chapter's choice goes back to
// its newest level.
TEST_F(MenuManagerTest, EachVisitCopiesTheProfileFileIn) {
    SetBalances(70, 3);
    Profile::ChangeUnlockedLevel1(2);
    RewardTaken();
    OpenMenu();
    Settings::SetInt(Keys::coins, 999);
    menu().SetLevel(0);
    ReopenMenu();
    EXPECT_EQ(Profile::GetCoins(), 70);
    EXPECT_EQ(LabelText("Coins"), "70");
    EXPECT_EQ(LabelText("Gems"), "3");
    EXPECT_EQ(Profile::GetChosenLevelCharter1(), 2);
}

// While the menu is open a unit of energy comes back each minute, and the label shows it.
TEST_F(MenuManagerTest, EnergyComesBackWhileTheMenuIsOpen) {
    SetEnergy(20);
    RewardTaken();
    OpenMenu();
    EXPECT_EQ(LabelText("Energy"), "20/50");
    Later(TimeSpan::FromSeconds(61));
    runner.GameSeconds(1.1f);
    EXPECT_EQ(LabelText("Energy"), "21/50");
}

TEST_F(MenuManagerTest, TheSoundSwitchTurnsBothSourcesAndTheStoredValue) {
    RewardTaken();
    OpenMenu();
    AudioManager& audio = *AudioManager::Instance;
    Transform& mark = *menu()._musicCheck;
    for (const int expected : {0, 1}) {
        menu().ChangeMusic();
        EXPECT_EQ(Profile::GetSound(), expected);
        EXPECT_EQ(audio._soundOff, expected == 0) << "the audio manager's own switch";
        EXPECT_EQ(audio.audioSource1->volume(), static_cast<float>(expected));
        EXPECT_EQ(audio.audioSource2->volume(), static_cast<float>(expected));
        EXPECT_EQ(mark.GetChild(1).gameObject().activeSelf(), expected == 1);
        EXPECT_EQ(mark.GetChild(0).gameObject().activeSelf(), expected == 0);
    }
}

// The wipe asks twice, then empties the settings and deletes the file; the next visit
// starts a new profile, which goes straight into its first match.
TEST_F(MenuManagerTest, ErasingTheProfileAsksTwiceAndStartsAnew) {
    SetBalances(500, 20);
    SetEnergy(12);
    RewardTaken();
    OpenMenu();
    Tap(home().settings);
    auto& settings = ScreenOf<SettingsScreen>();
    ASSERT_EQ(Top(), &settings);
    Tap(settings.erase);
    EXPECT_TRUE(settings.eraseArmed());
    EXPECT_TRUE(std::filesystem::exists(data / "data.json")) << "one press erases nothing";
    testing::internal::CaptureStdout();
    Tap(settings.erase);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Файл успешно удален.\n");
    EXPECT_FALSE(std::filesystem::exists(data / "data.json"));
    EXPECT_FALSE(Settings::HasKey(Keys::coins));
    EXPECT_EQ(Profile::GetEnergy(), 50);
    EXPECT_EQ(LabelText("Coins"), "0");
    EXPECT_EQ(LabelText("Energy"), "50/50");
    testing::internal::CaptureStdout();
    menu().DeleteSavings();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Файл не существует.\n");

    ReopenMenu();
    EXPECT_EQ(Profile::GetFirstPlay(), 2);
    EXPECT_TRUE(ReachBattle()) << "a new profile's first match";
    EXPECT_EQ(Profile::GetEnergy(), 40);
}

// What the autopilot and a player press on each of the menu's screens.
TEST_F(MenuManagerTest, EachScreenNamesWhatAPlayerPressesToGoOn) {
    SetEnergy(4);
    SetBalances(0, 0);
    OpenMenu();
    auto& reward = ScreenOf<RewardScreen>();
    ASSERT_EQ(Top(), &reward);
    EXPECT_FALSE(reward.DefaultAction().leavesScene);
    reward.DefaultAction().press();
    EXPECT_EQ(Profile::GetCoins(), 100);
    ASSERT_EQ(Top(), &home());
    const ScreenAction start = home().DefaultAction();
    EXPECT_TRUE(start.leavesScene);
    start.press();
    auto& noEnergy = ScreenOf<NoEnergyPanel>();
    ASSERT_EQ(Top(), &noEnergy);
    EXPECT_FALSE(noEnergy.DefaultAction()) << "with no gems a player waits for energy";
    SetBalances(0, 10);
    noEnergy.DefaultAction().press();
    EXPECT_EQ(Profile::GetEnergy(), 50);
    EXPECT_EQ(Top(), &home());
    start.press();
    EXPECT_TRUE(ReachBattle());
}

}  // namespace
}  // namespace wg
