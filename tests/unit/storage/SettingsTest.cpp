/*
 * Exercises Settings, a store of int and string values kept as one JSON object in the data folder.
 * The usual path is to set values, or to put a damaged file in place, then call Reload so that the
 * answers must come from disk. A file that cannot be used is moved aside, the kept .bak supplies
 * the values, and they are written back. Settings, the folder override and SaveHealth are shared
 * by the whole process, so tests that redirect the folder or make saving fail put things back at
 * the end.
 */
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveHealth.h"
#include "support/DataFolderScope.h"
#include "support/FifoFeeder.h"

namespace wg {
namespace {

// Gives the bytes on disk without asking Settings, so a value held only in memory cannot pass for
// a saved one.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts by the marker in the middle of the name, since what follows it differs from copy to copy.
int DamagedCopies(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++count;
    }
    return count;
}

// GoogleTest builds a new fixture for each test, so each one runs inside its own DataFolderScope.
class SettingsTest : public ::testing::Test {
protected:
    test::DataFolderScope _data;
    std::filesystem::path File() const { return _data / Settings::kFileName; }
};

TEST_F(SettingsTest, ValuesPersistAcrossReloads) {
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_EQ(Settings::GetInt("coins", 7), 7);
    EXPECT_EQ(Settings::GetString("rewardDate", "0"), "0");

    EXPECT_TRUE(Settings::SetInt("coins", 300));
    EXPECT_TRUE(Settings::SetInt("min", std::numeric_limits<int>::min()));
    EXPECT_TRUE(Settings::SetString("regDate", "2024-01-02 03:04:05"));
    EXPECT_TRUE(Settings::SetString("utf8", "Файл \"quoted\"\n"));
    EXPECT_TRUE(Settings::SetString("empty", ""));

    // Up to here the values could be answered from memory; after this they have to come from the
    // file.
    Settings::Reload();
    EXPECT_TRUE(Settings::HasKey("coins"));
    EXPECT_EQ(Settings::GetInt("coins"), 300);
    EXPECT_EQ(Settings::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Settings::GetString("regDate"), "2024-01-02 03:04:05");
    EXPECT_EQ(Settings::GetString("utf8"), "Файл \"quoted\"\n");
    EXPECT_TRUE(Settings::HasKey("empty"));
    // A stored empty string counts as a value, so the default is not used.
    EXPECT_EQ(Settings::GetString("empty", "default"), "");
}

TEST_F(SettingsTest, EveryChangeIsOnDiskAtOnce) {
    ASSERT_TRUE(Settings::SetInt("gems", 4));
    // Parses the file afresh on each call, so the checks see each change without a Reload.
    const auto onDisk = [&] { return nlohmann::json::parse(Slurp(File())); };
    EXPECT_EQ(onDisk()["gems"], 4);
    ASSERT_TRUE(Settings::SetInt("gems", 5));
    EXPECT_EQ(onDisk()["gems"], 5);
    ASSERT_TRUE(Settings::DeleteKey("gems"));
    EXPECT_FALSE(onDisk().contains("gems"));
}

TEST_F(SettingsTest, AKeyHoldsOneTypeAtATime) {
    ASSERT_TRUE(Settings::SetString("hero", "not a number"));
    // Text under the key is not converted and is no error: the caller gets its default, just as
    // for an absent key.
    EXPECT_EQ(Settings::GetInt("hero", -1), -1);
    // Replaces the string rather than standing beside it, so GetString now falls back to its
    // default.
    ASSERT_TRUE(Settings::SetInt("hero", 2));
    EXPECT_EQ(Settings::GetString("hero", "none"), "none");
    EXPECT_EQ(Settings::GetInt("hero", -1), 2);
}

TEST_F(SettingsTest, DeleteAllEmptiesTheStoreForGood) {
    ASSERT_TRUE(Settings::SetInt("coins", 1));
    ASSERT_TRUE(Settings::SetString("rewardDate", "x"));
    ASSERT_TRUE(Settings::DeleteAll());
    EXPECT_FALSE(Settings::HasKey("coins"));
    // The earlier writes left a copy that contains coins. Reloading must take the emptied file as
    // valid and not recover from that copy.
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_FALSE(Settings::HasKey("rewardDate"));
    EXPECT_TRUE(Settings::DeleteKey("never-there"));
}

TEST_F(SettingsTest, FollowsTheDataFolderWhenItChanges) {
    ASSERT_TRUE(Settings::SetInt("coins", 11));
    {
        test::TempFolder other;
        DataFolder::SetOverride(other.Path());
        // No Reload is called: Settings has to notice by itself that the folder is another one and
        // drop the values of the first.
        EXPECT_FALSE(Settings::HasKey("coins"));
        ASSERT_TRUE(Settings::SetInt("coins", 22));
        // Set back while the other folder still exists. Reading 11 shows that the 22 was neither
        // carried over nor written here.
        DataFolder::SetOverride(_data.Path());
        EXPECT_EQ(Settings::GetInt("coins"), 11);
    }
}

TEST_F(SettingsTest, ADamagedFileIsMovedAsideAndTheKeptCopyUsed) {
    ASSERT_TRUE(Settings::SetInt("coins", 10));
    ASSERT_TRUE(Settings::SetInt("coins", 20));  // the .bak now holds coins 10
    // An object cut short, an empty file, valid JSON that is not an object (an array and a
    // string), and bytes that are not valid UTF-8.
    const char* damaged[] = {"{\"coins\": 20", "", "[1, 2]", "\"text\"", "\xff\xfe garbage"};
    for (const char* text : damaged) {
        // LeaveAsIs protects the good copy. With the default, the first round would replace it
        // with the current file, coins 20, and the check for 10 would fail.
        ASSERT_TRUE(AtomicFile::Write(File(), text, AtomicFile::Backup::LeaveAsIs));
        // The damaged copies pile up over the rounds, from 0 to 5, so each round checks for one
        // more than before.
        const int before = DamagedCopies(_data.Path());
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("coins"), 10) << '"' << text << '"';
        EXPECT_EQ(DamagedCopies(_data.Path()), before + 1) << "the damaged file must be kept aside";
        // The recovered values are written back, so the main file is whole again.
        EXPECT_EQ(nlohmann::json::parse(Slurp(File()))["coins"], 10);
    }
}

TEST_F(SettingsTest, ADamagedFileWithoutAGoodCopyStartsEmptyButKeepsTheFile) {
    // This is the first write in the folder, so there is no .bak to recover from.
    ASSERT_TRUE(AtomicFile::Write(File(), "not json", AtomicFile::Backup::LeaveAsIs));
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_EQ(DamagedCopies(_data.Path()), 1);
    // The reading error stays readable until a write succeeds, which clears it below.
    EXPECT_FALSE(Settings::LastError().empty());
    ASSERT_TRUE(Settings::SetInt("coins", 3));
    EXPECT_TRUE(Settings::LastError().empty());
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("coins"), 3);
}

TEST_F(SettingsTest, MembersOfOtherTypesAreIgnoredNotFatal) {
    // Only "coins" and "s" have a type the store holds. 9999999999 is a whole number but exceeds
    // the int maximum of 2147483647, so it is left out rather than cut down.
    const std::string edited =
        R"({"coins": 5, "f": 1.5, "big": 9999999999, "n": null, "hero1": true, "s": "x"})";
    ASSERT_TRUE(AtomicFile::Write(File(), edited));
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("coins"), 5);
    EXPECT_FALSE(Settings::HasKey("f"));
    EXPECT_FALSE(Settings::HasKey("big"));
    EXPECT_FALSE(Settings::HasKey("n"));
    EXPECT_FALSE(Settings::HasKey("hero1"));
    EXPECT_EQ(Settings::GetString("s"), "x");
    // The file as it was is kept once, before a write can drop those members.
    ASSERT_EQ(DamagedCopies(_data.Path()), 1);
    for (const auto& entry : std::filesystem::directory_iterator(_data.Path())) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            EXPECT_EQ(Slurp(entry.path()), edited);
        }
    }
    // Compares parsed values, so spacing and member order in the file do not matter.
    EXPECT_EQ(nlohmann::json::parse(Slurp(File())), nlohmann::json::parse(R"({"coins": 5, "s": "x"})"));
    // The first reload already wrote a file without the foreign members, so this one finds nothing
    // to keep aside and the count stays at 1.
    Settings::Reload();
    EXPECT_EQ(DamagedCopies(_data.Path()), 1);
    EXPECT_EQ(Settings::GetInt("coins"), 5);
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndRetried) {
    // A data folder that cannot be made (its parent is a plain file) makes
    // every write fail.
    const auto blocker = _data / "blocker";
    std::ofstream(blocker) << "x";
    DataFolder::SetOverride(blocker / "waveguard");
    // The result speaks of the disk only: the call returns false, yet the value is taken into
    // memory.
    EXPECT_FALSE(Settings::SetInt("coins", 8));
    EXPECT_FALSE(Settings::LastError().empty());
    EXPECT_EQ(Settings::GetInt("coins"), 8);  // the game goes on with the value
    // With the plain file gone, the next write is able to create the folder at this path.
    std::filesystem::remove(blocker);
    // Setting the same value again still writes it, since the disk lacks it.
    EXPECT_TRUE(Settings::SetInt("coins", 8));
    EXPECT_TRUE(Settings::LastError().empty());
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("coins"), 8);
    DataFolder::SetOverride(_data.Path());
}

TEST_F(SettingsTest, ProblemsOfTheFileAreLogged) {
    ASSERT_TRUE(Settings::SetInt("coins", 8));
    // Written directly, not through AtomicFile, so the file is left torn and the .bak is not
    // touched.
    std::ofstream(File(), std::ios::trunc) << "{\"coins\": ";
    LogCapture log;
    Settings::Reload();
    EXPECT_TRUE(log.Contains("Error reading the settings: " + File().string())) << "what is wrong";
    // Ends at the marker because the rest of the name is not known beforehand.
    EXPECT_TRUE(log.Contains("The damaged settings file was kept as " + File().string() + ".damaged-"));

    const auto blocker = _data / "blocker";
    std::ofstream(blocker) << "x";
    DataFolder::SetOverride(blocker);
    EXPECT_FALSE(Settings::SetInt("coins", 9));
    EXPECT_TRUE(log.Contains("Error writing the settings: the data folder cannot be used: " +
                             blocker.string() + " is a file, not a folder"));
    EXPECT_FALSE(SaveHealth::AllSaved());
    DataFolder::SetOverride(_data.Path());
    // The failed save would otherwise still be on record when later tests ask SaveHealth.
    SaveHealth::ResetForTesting();
}

TEST_F(SettingsTest, AFolderInThePlaceOfTheFileIsMovedAside) {
    // Reading a directory fails without counting as missing, so it is treated like a damaged file.
    // It has to be moved away before a value can be saved, since a file cannot be renamed over a
    // directory.
    std::filesystem::create_directory(File());
    Settings::Reload();
    EXPECT_TRUE(Settings::SetInt("coins", 8));
    EXPECT_EQ(DamagedCopies(_data.Path()), 1);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("coins"), 8);
}

TEST_F(SettingsTest, AFifoInThePlaceOfTheFileIsMovedAsideWithoutWaitingOnIt) {
    ASSERT_TRUE(Settings::SetInt("coins", 8));
    ASSERT_TRUE(Settings::SetInt("coins", 9));  // the kept copy holds 8
    // Frees the name, because a FIFO cannot be made where a file already exists.
    std::filesystem::remove(File());
    test::FifoFeeder fifo(File(), R"({"coins": 500})");
    ASSERT_TRUE(fifo.made());
    Settings::Reload();
    EXPECT_FALSE(fifo.readerCame());
    // 8 can only come from the kept copy: 9 went with the removed file, and 500 is what reading
    // the FIFO would have given.
    EXPECT_EQ(Settings::GetInt("coins"), 8);
    EXPECT_EQ(DamagedCopies(_data.Path()), 1);
    // The recovered value was written back, so an ordinary file stands at the path again.
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

// The whole store copies out and back in one write: a replay carries a profile this way.
TEST_F(SettingsTest, TheWholeStoreCopiesOutAndIsReplacedInOneWrite) {
    Settings::SetInt("coins", 12);
    Settings::SetString("regDate", "2025-03-01 10:00:00");
    Settings::SetInt("energy", -3);
    const std::vector<Settings::Entry> entries = Settings::Entries();
    ASSERT_EQ(entries.size(), 3u);
    // An entry holds the key, whether it is a string, the int and the text; the member that does
    // not apply is 0 or empty. The keys were set as coins, regDate, energy but come out as coins,
    // energy, regDate.
    EXPECT_EQ(entries[0], (Settings::Entry{"coins", false, 12, {}}));  // in key order
    EXPECT_EQ(entries[2], (Settings::Entry{"regDate", true, 0, "2025-03-01 10:00:00"}));

    // Set after the entries were taken, so the replacement has to drop a key that is in neither
    // list.
    Settings::SetInt("gems", 99);
    ASSERT_TRUE(Settings::ReplaceAll({{"hero", false, 2, {}}, {"regDate", true, 0, "2024-01-01 00:00:00"}}));
    EXPECT_FALSE(Settings::HasKey("coins"));
    EXPECT_FALSE(Settings::HasKey("gems"));
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("hero"), 2);
    EXPECT_EQ(Settings::GetString("regDate"), "2024-01-01 00:00:00");
    // Exactly the two given entries remain: energy, which is not checked by name above, is gone as
    // well.
    EXPECT_EQ(Settings::Entries().size(), 2u);
}

}  // namespace
}  // namespace wg
