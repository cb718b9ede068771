#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/RewardCell.h"
#include "game/profile/RewardsManager.h"
#include "unit/profile/ProfileFixture.h"

namespace wg {
namespace {

using Keys = PrefsManager::Keys;

// The daily reward on a menu object of its own: six cells (day 2, 4 and 6 pay gems),
// the screen, and the clock under the test's hand. Each Open() is a new visit to the
// menu, with only the stored settings and the profile file carried over.
class RewardsTest : public test::ProfileFixture {
protected:
    static constexpr int kAmounts[] = {100, 5, 250, 10, 500, 25};

    RewardsTest() { JSONSaver::CheckFile(); }

    RewardsManager& Open() {
        runner.reset();
        runner.emplace();
        Runtime& rt = runner->runtime();
        GameObject* menu = rt.CreateObject("Menu");
        menu->SetActive(false);  // wakes once its cells are in place, as a built scene does
        rewards = menu->AddComponent<RewardsManager>();
        rewards->rewardScreen = rt.CreateObject("RewardScreen");
        rewards->rewardScreen->SetActive(false);
        for (int i = 0; i < 6; ++i) {
            GameObject* cell = rt.CreateObject("Day" + std::to_string(i + 1), rewards->rewardScreen);
            auto* c = cell->AddComponent<RewardCell>();
            c->check = rt.CreateObject("Check", cell);
            c->choose = rt.CreateObject("Choose", cell);
            c->lastBG = rt.CreateObject("Back", cell);
            c->rewardNum = kAmounts[i];
            c->priceType = i % 2 == 1 ? 0 : 1;
            rewards->rewardCell.push_back(c);
        }
        menu->SetActive(true);
        return *rewards;
    }
    static void Later(TimeSpan span) { DateTime::AdvanceClockForTesting(span); }
    bool Shown() const { return rewards->rewardScreen->activeSelf(); }
    // "x" claimed, "o" today, "." neither, one character a day.
    std::string Cells() const {
        std::string cells;
        for (const RewardCell* c : rewards->rewardCell) {
            const bool claimed = c->check->activeSelf();
            EXPECT_NE(claimed, c->lastBG->activeSelf()) << "a day shows its mark or its background";
            cells += claimed ? 'x' : c->choose->activeSelf() ? 'o' : '.';
        }
        return cells;
    }
    static void Stored(int streak, TimeSpan ago) {
        Settings::SetInt(Keys::streak, streak);
        Settings::SetString(Keys::rewardDate, (DateTime::Now() - ago).ToString());
    }

    std::optional<HeadlessRunner> runner;
    RewardsManager* rewards = nullptr;
};

TEST_F(RewardsTest, ANewProfileIsOfferedDayOne) {
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Cells(), "o.....");
    EXPECT_EQ(Settings::GetString(Keys::rewardDate, ""), DateTime::Now().ToString())
        << "local time, when shown";
}

// When the screen comes back, and which cells it marks.
TEST_F(RewardsTest, TheScreenComesBackADayAfterItWasShown) {
    struct Case {
        int streak;
        TimeSpan ago;
        bool shown;
        const char* cells;
    };
    for (const Case c :
         {Case{3, TimeSpan::FromHours(23), false, ""}, Case{3, TimeSpan::FromHours(25), true, "xxxo.."},
          Case{6, TimeSpan::FromHours(30), true, "o....."},
          Case{2, TimeSpan::FromDays(10), true, "xxo..."},  // days away keep the streak
          Case{0, TimeSpan::FromHours(1), true, "o....."},  // shown, never claimed
          Case{5, TimeSpan::FromHours(-2), false, ""}}) {   // shown "later": the clock went back
        SCOPED_TRACE(std::to_string(c.streak) + " claimed, shown " + std::to_string(c.ago.TotalHours()) +
                     " h ago");
        Stored(c.streak, c.ago);
        Open();
        EXPECT_EQ(Shown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Cells(), c.cells);
        }
    }
}

// The sixth day's claim ends the cycle: the next offer starts it again, and claiming
// that stores a streak of 1.
TEST_F(RewardsTest, AfterTheSixthDayANewCycleBegins) {
    Stored(6, TimeSpan::FromDays(1));
    Open().Claim();
    EXPECT_EQ(Settings::GetInt(Keys::streak, -1), 1);
    EXPECT_EQ(PrefsManager::GetCoins(), 100);
}

// A claim pays the day's amount in its currency, once, through the mirrored changes:
// the menu's next load of the file keeps it.
TEST_F(RewardsTest, AClaimPaysOnceAndSurvivesTheNextLoadOfTheFile) {
    Stored(1, TimeSpan::FromDays(2));  // today is day 2: gems
    RewardsManager& offer = Open();
    offer.Claim();
    offer.Claim();  // a second press before the screen is gone
    EXPECT_FALSE(Shown());
    EXPECT_EQ(PrefsManager::GetGems(), 5);
    EXPECT_EQ(Settings::GetInt(Keys::streak, -1), 2);
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetGems(), 5);
    EXPECT_EQ(FileRecord().gems, 5);

    Open();  // later the same day: nothing more
    EXPECT_FALSE(Shown());
    rewards->Claim();
    EXPECT_EQ(PrefsManager::GetGems(), 5);
    Later(TimeSpan::FromHours(25));
    Open().Claim();
    EXPECT_EQ(PrefsManager::GetCoins(), 250) << "day 3 pays coins";
}

// A date that does not read (a hand edit, another form of date) counts as never shown.
TEST_F(RewardsTest, AnUnreadableDateOffersTheReward) {
    for (const char* stored : {"yesterday", "01.05.2024 10:00:00", "2024-13-01 10:00:00", ""}) {
        SCOPED_TRACE(stored);
        Settings::SetInt(Keys::streak, 4);
        Settings::SetString(Keys::rewardDate, stored);
        LogCapture log;
        Open();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Cells(), "xxxxo.");
        EXPECT_EQ(log.Count("is not a date"), 1);
    }
}

}  // namespace
}  // namespace wg
