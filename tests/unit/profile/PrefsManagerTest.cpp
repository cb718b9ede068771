/*
 * Exercises the player's stored values through real files: data.json holds the account record, and
 * a settings store holds working copies plus values such as energy and sound. Each test calls
 * JSONSaver::CheckFile, which creates or loads the record and copies it into the store, and then
 * reads or changes values through PrefsManager. Results come back by two paths, the PrefsManager
 * getters for the store and FileRecord for the file, so a change that reaches only one of them
 * shows. CheckFile has to run before the changes, because on loading the file's values replace
 * those in the store.
 */
#include "game/profile/PrefsManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileStore.h"
#include "unit/profile/ProfileFixture.h"

namespace wg {
namespace {

class PrefsManagerTest : public test::ProfileFixture {};

// The new folder has no data.json, so CheckFile writes a first record. The parsed file and the
// copy in memory are both compared as whole records, so any other field that is not at its default
// fails too.
TEST_F(PrefsManagerTest, FreshInstallCreatesTheFileAndFillsTheStore) {
    JSONSaver::CheckFile();

    const GameData file = FileRecord();
    GameData expected;
    expected.firstPlay = 1;
    expected.playerLevel = 1;
    expected.regDate = "2024-05-01 10:00:00";  // UTC, not the local 13:00
    EXPECT_EQ(file, expected);
    EXPECT_EQ(JSONSaver::gameData, expected);

    // Energy 50 and sound 1 are first-run values of the settings; later changes to them leave
    // data.json alone.
    EXPECT_EQ(PrefsManager::GetEnergy(), 50);
    EXPECT_EQ(PrefsManager::GetSound(), 1);
    EXPECT_EQ(PrefsManager::GetCoins(), 0);
    EXPECT_EQ(PrefsManager::GetGems(), 0);
    EXPECT_EQ(PrefsManager::GetFirstPlay(), 1);
    EXPECT_EQ(PrefsManager::GetUnlockedLevelCharter1(), 0);
    EXPECT_EQ(PrefsManager::GetChosenLevelCharter2(), 0);
    // The account level comes from the file like everything else it holds.
    EXPECT_EQ(PrefsManager::GetPlayerLevel(), 1);
    EXPECT_EQ(PrefsManager::GetPlayerXP(), 0);
    EXPECT_EQ(Settings::GetString("regDate"), "2024-05-01 10:00:00");

    // Init writes these keys and no others (the hero and the daily reward
    // keys stay absent until their writers run).
    const ReadResult stored = AtomicFile::Read(_data / Settings::kFileName);
    // The key check parses the file itself, since a getter's result alone does not show whether
    // the key was stored. The assertion stops the test before the text is dereferenced.
    ASSERT_TRUE(stored);
    std::set<std::string> keys;
    const nlohmann::json settings = nlohmann::json::parse(*stored.text);
    for (const auto& [key, value] : settings.items()) keys.insert(key);
    using K = PrefsManager::Keys;
    // Set equality fails on a missing key as well as on an extra one, so a key added to Init has
    // to be added here.
    const std::set<std::string> expectedKeys = {K::energy,
                                                K::soundOn,
                                                K::coins,
                                                K::gems,
                                                K::charter,
                                                K::charter1UnlockedLevel,
                                                K::charter1ChosenLevel,
                                                K::charter2UnlockedLevel,
                                                K::charter2ChosenLevel,
                                                K::firstPlay,
                                                K::playerLevel,
                                                K::playerXP,
                                                K::regDate};
    EXPECT_EQ(keys, expectedKeys);
}

TEST_F(PrefsManagerTest, InitCopiesTheFileAndSetsChosenLevelsToUnlocked) {
    GameData record;
    record.coins = 120;
    record.gems = 7;
    record.charter = 2;
    record.charter1UnlockedLevel = 3;
    record.charter2UnlockedLevel = 1;
    record.firstPlay = 0;
    record.playerLevel = 9;
    record.playerXP = 40;
    record.regDate = "2023-01-02 03:04:05";
    // The record must be on disk before CheckFile, which would otherwise create a new profile. The
    // settings below are also planted first, so that loading has something to replace or to keep.
    WriteFile(record.ToJson());
    Settings::SetInt("energy", 12);
    Settings::SetInt("coins", 999);  // changed without the mirror: the file wins
    // Differs from the unlocked level 3 in the record, so reading 3 afterwards shows that loading
    // replaced it.
    Settings::SetInt("charter1ChosenLevel", 0);

    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetCoins(), 120);
    EXPECT_EQ(PrefsManager::GetGems(), 7);
    EXPECT_EQ(PrefsManager::GetCharter(), 2);
    EXPECT_EQ(PrefsManager::GetUnlockedLevelCharter1(), 3);
    EXPECT_EQ(PrefsManager::GetChosenLevelCharter1(), 3);
    EXPECT_EQ(PrefsManager::GetUnlockedLevelCharter2(), 1);
    EXPECT_EQ(PrefsManager::GetChosenLevelCharter2(), 1);
    EXPECT_EQ(PrefsManager::GetFirstPlay(), 0);
    EXPECT_EQ(PrefsManager::GetEnergy(), 12);  // not a first run: energy kept
    EXPECT_EQ(PrefsManager::GetPlayerLevel(), 9);
    EXPECT_EQ(PrefsManager::GetPlayerXP(), 40);
    ASSERT_TRUE(PrefsManager::GetRegDate());
    EXPECT_EQ(PrefsManager::GetRegDate()->ToString(), "2023-01-02 03:04:05");
    EXPECT_EQ(FileRecord(), record);  // loading never rewrites the file
}

TEST_F(PrefsManagerTest, FloorsAndCaps) {
    JSONSaver::CheckFile();
    // One rule per row: arrange brings the fresh profile to a starting value, act makes the change
    // under test, and read fetches the result. The lambdas capture nothing, which is what lets
    // them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*arrange)();
        void (*act)();
        int (*read)();
        int expected;
    };
    // Some rows traced: energy starts at 50, so -46 leaves 4 and -10 stops at 0, while -40 and
    // then +15 gives 25. Coins at 300 plus INT_MAX stay at INT_MAX instead of overflowing.
    // Unlocked levels add up, 3 + 1 = 4, and a further 1 leaves 4. Chosen levels are set, not
    // added, and cannot pass the unlocked one: asking for 3 with 1 unlocked reads 1.
    const Case cases[] = {
        {"coins floor", [] { PrefsManager::ChangeCoins(300); }, [] { PrefsManager::ChangeCoins(-500); },
         PrefsManager::GetCoins, 0},
        {"gems floor", [] { PrefsManager::ChangeGems(3); }, [] { PrefsManager::ChangeGems(-4); },
         PrefsManager::GetGems, 0},
        {"coins never wrap", [] { PrefsManager::ChangeCoins(300); },
         [] { PrefsManager::ChangeCoins(INT_MAX); }, PrefsManager::GetCoins, INT_MAX},
        {"energy cap", [] {}, [] { PrefsManager::ChangeEnergy(1000); }, PrefsManager::GetEnergy, 50},
        {"energy floor", [] { PrefsManager::ChangeEnergy(-46); }, [] { PrefsManager::ChangeEnergy(-10); },
         PrefsManager::GetEnergy, 0},
        {"energy in range", [] { PrefsManager::ChangeEnergy(-40); }, [] { PrefsManager::ChangeEnergy(15); },
         PrefsManager::GetEnergy, 25},
        {"unlocked 3 + 1", [] { PrefsManager::ChangeUnlockedLevel1(3); },
         [] { PrefsManager::ChangeUnlockedLevel1(1); }, PrefsManager::GetUnlockedLevelCharter1, 4},
        {"unlocked stays 4", [] { PrefsManager::ChangeUnlockedLevel1(4); },
         [] { PrefsManager::ChangeUnlockedLevel1(1); }, PrefsManager::GetUnlockedLevelCharter1, 4},
        {"unlocked 1 + 1", [] { PrefsManager::ChangeUnlockedLevel2(1); },
         [] { PrefsManager::ChangeUnlockedLevel2(1); }, PrefsManager::GetUnlockedLevelCharter2, 2},
        {"chosen above unlocked", [] { PrefsManager::ChangeUnlockedLevel1(1); },
         [] { PrefsManager::ChangeChosenLevel1(3); }, PrefsManager::GetChosenLevelCharter1, 1},
        {"chosen equal to unlocked", [] { PrefsManager::ChangeUnlockedLevel1(1); },
         [] { PrefsManager::ChangeChosenLevel1(1); }, PrefsManager::GetChosenLevelCharter1, 1},
        {"chosen below unlocked is absolute", [] { PrefsManager::ChangeUnlockedLevel2(3); },
         [] { PrefsManager::ChangeChosenLevel2(1); }, PrefsManager::GetChosenLevelCharter2, 1},
        {"charter adds", [] { PrefsManager::ChangeCharter(1); }, [] { PrefsManager::ChangeCharter(1); },
         PrefsManager::GetCharter, 2},
        {"first play is absolute", [] { PrefsManager::ChangeFirstPlay(2); },
         [] { PrefsManager::ChangeFirstPlay(0); }, PrefsManager::GetFirstPlay, 0},
        {"sound is absolute", [] {}, [] { PrefsManager::ChangeSound(0); }, PrefsManager::GetSound, 0},
    };
    for (const Case& c : cases) {
        // Both the settings and data.json have to go before CheckFile; if the file stayed, its
        // coins or levels from the previous row would be loaded again and shift the next result.
        Settings::DeleteAll();
        ASSERT_TRUE(FileStore::Delete("data.json"));
        JSONSaver::CheckFile();
        c.arrange();
        c.act();
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
}

// Coins, gems, charter, unlocked levels, first play and account level are written to data.json as
// they change; energy, chosen levels and sound live in the settings alone.
TEST_F(PrefsManagerTest, MirroredChangesReachTheFileAndOthersDoNot) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(300);
    PrefsManager::ChangeCoins(-500);
    // The file receives the floored balance: 300 - 500 is stored as 0, not as -200.
    EXPECT_EQ(FileRecord().coins, 0);

    PrefsManager::ChangeGems(12);
    PrefsManager::ChangeCharter(1);
    PrefsManager::ChangeUnlockedLevel1(3);
    PrefsManager::ChangeUnlockedLevel1(1);
    PrefsManager::ChangeUnlockedLevel2(2);
    PrefsManager::ChangeFirstPlay(2);
    PrefsManager::ChangePlayerLevelIncrease();
    // The clock stands still in this fixture, so a profile made now carries the same registration
    // date as the one CheckFile wrote, and the whole records can be compared.
    GameData expected = JSONSaver::NewProfile();
    expected.gems = 12;
    expected.charter = 1;
    expected.charter1UnlockedLevel = 4;
    expected.charter2UnlockedLevel = 2;
    expected.firstPlay = 2;
    expected.playerLevel = 2;  // the file's 1, taken into the store, + 1
    EXPECT_EQ(FileRecord(), expected);

    // The raw text is compared instead of the parsed record, so even a rewrite with other
    // formatting would show. Both chosen levels below lie within the unlocked 4 and 2, so the
    // requests are within range.
    const std::string before = FileText();
    PrefsManager::ChangeEnergy(-10);
    PrefsManager::ChangeChosenLevel1(2);
    PrefsManager::ChangeChosenLevel2(1);
    PrefsManager::ChangeSound(0);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(PrefsManager::GetEnergy(), 40);
}

TEST_F(PrefsManagerTest, SixGainsOfSixtyExperience) {
    JSONSaver::CheckFile();
    // Pairs of level and experience after each gain. Passing level 1 costs 100 and level 2 costs
    // 200: 60 + 60 = 120 becomes level 2 with 20 left. Exactly 200 at level 2 is not enough, and
    // the next gain makes 260, which becomes level 3 with 60.
    const int expected[][2] = {{1, 60}, {2, 20}, {2, 80}, {2, 140}, {2, 200}, {3, 60}};
    for (const auto& [level, xp] : expected) {
        PrefsManager::ChangePlayerXP(60);
        EXPECT_EQ(PrefsManager::GetPlayerLevel(), level);
        EXPECT_EQ(PrefsManager::GetPlayerXP(), xp);
        const GameData file = FileRecord();
        EXPECT_EQ(file.playerLevel, level);
        EXPECT_EQ(file.playerXP, xp);
    }
    // At most one level per call, whatever the gain.
    PrefsManager::ChangePlayerXP(100000);
    EXPECT_EQ(PrefsManager::GetPlayerLevel(), 4);
    // The cost of level 3, 300, is taken once, and the remaining 99760 stays as experience.
    EXPECT_EQ(PrefsManager::GetPlayerXP(), 60 + 100000 - 300);
}

// The account level and experience are kept in data.json; a settings file
// that lost them (a hand edit, an empty or damaged file) must not restart the
// account at level 0 and write that over the file at the next gain.
TEST_F(PrefsManagerTest, ALostSettingsFileNeverOverwritesTheAccountLevelInTheProfile) {
    struct Case {
        const char* what;
        // With nullptr the current settings file is kept, except that playerLevel is turned into a
        // string.
        const char* settings;
        const char* backup;  // nullptr: no kept copy
    };
    const Case cases[] = {
        {"level written as a string", nullptr, nullptr},
        {"empty file", "", nullptr},
        {"empty object", "{}", nullptr},
        {"damaged with its copy", "{\"coins\": 3,", "not json either"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::DeleteAll();
        ASSERT_TRUE(FileStore::Delete("data.json"));
        // Forgets what JSONSaver holds from the previous case, so CheckFile starts on the emptied
        // folder as a new process would.
        JSONSaver::ResetForTesting();
        JSONSaver::CheckFile();
        for (int match = 0; match < 3; ++match) PrefsManager::ChangePlayerXP(60);  // three levels won: 2 / 80
        ASSERT_EQ(FileRecord().playerLevel, 2);
        ASSERT_EQ(FileRecord().playerXP, 80);

        const std::filesystem::path settings = _data / Settings::kFileName;
        if (c.settings) {
            std::ofstream(settings, std::ios::trunc) << c.settings;
        } else {
            // The text is read before the stream below opens the same path, because opening with
            // trunc empties the file.
            nlohmann::json edited = nlohmann::json::parse(*AtomicFile::Read(settings).text);
            edited["playerLevel"] = "2";
            std::ofstream(settings, std::ios::trunc) << edited.dump();
        }
        if (c.backup) std::ofstream(AtomicFile::BackupPath(settings), std::ios::trunc) << c.backup;

        // The next start, then the next level won.
        Settings::Reload();
        JSONSaver::ResetForTesting();
        JSONSaver::CheckFile();
        EXPECT_EQ(PrefsManager::GetPlayerLevel(), 2);
        EXPECT_EQ(PrefsManager::GetPlayerXP(), 80);
        PrefsManager::ChangePlayerXP(60);
        // 80 + 60 = 140 is below the 200 that level 2 costs, so the level stays. An account
        // restarted at 0 would have written other numbers here.
        EXPECT_EQ(FileRecord().playerLevel, 2);
        EXPECT_EQ(FileRecord().playerXP, 140);
    }
}

// The result is negative once time has passed, and part days are cut toward zero: 3.5 days gives
// -3 and not -4.
TEST_F(PrefsManagerTest, DaysFromRegistrationAreRegistrationMinusNow) {
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::DaysFromReg(), 0);
    DateTime::AdvanceClockForTesting(TimeSpan::FromHours(23));
    EXPECT_EQ(PrefsManager::DaysFromReg(), 0);
    DateTime::AdvanceClockForTesting(TimeSpan::FromHours(61));  // 3.5 days in all
    EXPECT_EQ(PrefsManager::DaysFromReg(), -3);

    // The date is taken from the settings at each call, so no new CheckFile is needed. The clock
    // now stands at 2024-05-04 22:00, 15.5 days before this date, which gives 15.
    Settings::SetString("regDate", "2024-05-20 10:00:00");  // a registration ahead of the clock
    EXPECT_EQ(PrefsManager::DaysFromReg(), 15);

    LogCapture log;
    for (const char* unreadable : {"", "20.05.2024 10:00:00", "garbage"}) {
        Settings::SetString("regDate", unreadable);
        EXPECT_FALSE(PrefsManager::GetRegDate()) << unreadable;
        EXPECT_EQ(PrefsManager::DaysFromReg(), 0) << unreadable;
    }
    // Each value is read twice in the loop, by GetRegDate and by DaysFromReg, yet six reads leave
    // three messages.
    EXPECT_EQ(log.Count("is not a date"), 3);
}

}  // namespace
}  // namespace wg
