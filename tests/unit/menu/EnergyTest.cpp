#include <optional>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/profile/EnergyManager.h"
#include "game/profile/EnergyRecoverData.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/PrefsManager.h"
#include "unit/profile/ProfileFixture.h"

namespace wg {
namespace {

// Energy on the menu's object, with the clock under the test's hand. Each Open() is a
// visit to the menu in a fresh run of the game: a new runtime and a new manager, with
// only the stored settings carried over.
class EnergyTest : public test::ProfileFixture {
protected:
    EnergyTest() { JSONSaver::CheckFile(); }

    EnergyManager& Open() {
        runner.reset();
        runner.emplace();
        return *runner->runtime().CreateObject("Menu")->AddComponent<EnergyManager>();
    }
    static void Later(double seconds) {
        DateTime::AdvanceClockForTesting(TimeSpan::FromTicks(static_cast<std::int64_t>(seconds * 1e7)));
    }
    static void SetEnergy(int energy) { Settings::SetInt(PrefsManager::Keys::energy, energy); }
    static int Energy() { return PrefsManager::GetEnergy(); }

    std::optional<HeadlessRunner> runner;
};

// One check after a pause since the last step: the nearest whole number of minutes,
// a half going to the even neighbour, and never above 50.
TEST_F(EnergyTest, ACheckCreditsTheNearestWholeMinutesUpToFifty) {
    struct Case {
        int before;
        double seconds;
        int after;
    };
    for (const Case c : {Case{45, 600.0, 50}, Case{10, 60.0, 10}, Case{10, 60.5, 11}, Case{10, 89.0, 11},
                         Case{10, 91.0, 12}, Case{10, 150.0, 12}, Case{10, 210.0, 14}, Case{0, 3000.0, 50},
                         Case{50, 120.0, 50}, Case{10, 86400.0 * 365 * 40, 50}}) {
        SCOPED_TRACE(std::to_string(c.before) + " energy, " + std::to_string(c.seconds) + " s");
        SetEnergy(c.before);
        Settings::DeleteKey(EnergyRecoverData::kKey);  // counting from now
        EnergyManager& energy = Open();
        Later(c.seconds);
        energy.CheckEnergy();
        EXPECT_EQ(Energy(), c.after);
    }
}

// Exactly a minute gains nothing; the unit comes at the next check after it.
TEST_F(EnergyTest, AMinuteExactlyWaitsForTheNextCheck) {
    SetEnergy(20);
    EnergyManager& energy = Open();
    Later(60.0);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 20);
    Later(1.0);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 21);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 21) << "the count restarts at each gain";
}

// Time spent at full energy is not saved up, and a spend drops the part-minute.
TEST_F(EnergyTest, TheCountRestartsAtEveryGainAndEverySpend) {
    SetEnergy(50);
    EnergyManager& energy = Open();
    Later(600.0);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 50);
    SetEnergy(12);
    Later(50.0);
    energy.SpendEnergy();
    EXPECT_EQ(Energy(), 2);
    Later(59.0);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(energy.SecondsToNextUnit(), 1);
    Later(2.0);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 3) << "the next unit a minute after the spend";
}

// The moment is kept beside the energy: quitting right after a match and starting the
// game again a while later credits that while, no more, no less.
TEST_F(EnergyTest, TheMomentSurvivesARestart) {
    SetEnergy(40);
    Open().SpendEnergy();
    ASSERT_EQ(Energy(), 30);
    runner.reset();  // the game quits
    Later(20.0);
    Open().CheckEnergy();  // and starts again: nothing refilled
    EXPECT_EQ(Energy(), 30);
    runner.reset();
    Later(50.0);  // 70 s since the spend, 50 since the last start
    Open().CheckEnergy();
    EXPECT_EQ(Energy(), 31) << "the time before the restart counts";
}

// A profile from before the moment was kept, or one whose moment is not a number,
// starts counting from now: it neither fills up at once nor breaks.
TEST_F(EnergyTest, AMissingOrUnreadableMomentStartsTheCountNow) {
    for (const char* stored : {"", "soon", "12abc", "-5"}) {
        SCOPED_TRACE(stored);
        SetEnergy(20);
        if (*stored)
            Settings::SetString(EnergyRecoverData::kKey, stored);
        else
            Settings::DeleteKey(EnergyRecoverData::kKey);
        LogCapture log;
        EnergyManager& energy = Open();
        energy.CheckEnergy();
        EXPECT_EQ(Energy(), 20);
        EXPECT_EQ(log.Count("is not a moment"), *stored ? 1 : 0);
        EXPECT_EQ(Settings::GetString(EnergyRecoverData::kKey, ""),
                  std::to_string(DateTime::UtcNow().Ticks()));
        Later(61.0);
        energy.CheckEnergy();
        EXPECT_EQ(Energy(), 21);
    }
}

// A clock set back gains nothing, and regeneration goes on from the new time instead
// of waiting for the clock to catch up.
TEST_F(EnergyTest, AClockSetBackGainsNothingAndBreaksNothing) {
    SetEnergy(20);
    EnergyManager& energy = Open();
    Later(-3600.0 * 5);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 20);
    Later(61.0);
    energy.CheckEnergy();
    EXPECT_EQ(Energy(), 21);
}

// While the menu is open the check runs every second of its own: a unit a minute.
TEST_F(EnergyTest, TheMenuChecksEverySecond) {
    SetEnergy(20);
    Open();
    Later(61.0);
    runner->GameSeconds(1.05f);
    EXPECT_EQ(Energy(), 21);
    Later(30.0);
    runner->GameSeconds(1.05f);
    EXPECT_EQ(Energy(), 21);
}

}  // namespace
}  // namespace wg
