/*
 * Checks how the player's record travels between the profile file, the record in memory and the
 * stored settings. A typical test writes or spoils the file, lets JSONSaver::CheckFile load it,
 * makes changes through PrefsManager, which mirrors them into the file, and reads the file back.
 * JSONSaver keeps its record and path in static members, so the outcome of a step depends on the
 * file, the kept copy and the settings left by the steps before it. Other tests cover the JSON
 * text itself, failed writes and the parsing of typed numbers.
 */
#include "game/profile/JSONSaver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/SaveHealth.h"
#include "game/profile/PrefsManager.h"
#include "support/FifoFeeder.h"
#include "support/FileSizeLimit.h"
#include "unit/profile/ProfileFixture.h"

namespace wg {
namespace {

class JSONSaverTest : public test::ProfileFixture {
protected:
    // Tells a rewrite from no write at all when the text is the same: a new file put in the place
    // of the old one has another inode number. info starts zeroed, so a failed stat gives 0.
    ino_t Inode() const {
        struct stat info {};
        ::stat(ProfilePath().c_str(), &info);
        return info.st_ino;
    }
};

TEST_F(JSONSaverTest, TheFileIsIndentedOneMemberPerLineInFieldOrder) {
    GameData record = JSONSaver::NewProfile();
    record.coins = 15;
    record.weapDamageLevel = -3;
    // Compared as one string, so the order of the members, the four-space indent and the missing
    // newline at the end are all part of the format. The negative level shows that numbers are
    // written without clamping.
    EXPECT_EQ(record.ToJson(),
              "{\n"
              "    \"coins\": 15,\n"
              "    \"gems\": 0,\n"
              "    \"charter\": 0,\n"
              "    \"charter1UnlockedLevel\": 0,\n"
              "    \"charter2UnlockedLevel\": 0,\n"
              "    \"firstPlay\": 1,\n"
              "    \"playerLevel\": 1,\n"
              "    \"playerXP\": 0,\n"
              "    \"heroMaxHealthLevel\": 0,\n"
              "    \"heroRegenerateLevel\": 0,\n"
              "    \"heroSpeedLevel\": 0,\n"
              "    \"heroDefenceLevel\": 0,\n"
              "    \"heroMultiplyCoinCollectLevel\": 0,\n"
              "    \"heroMultiplyXpReceivedLevel\": 0,\n"
              "    \"weapHitForceLevel\": 0,\n"
              "    \"weapMultiplRotationLevel\": 0,\n"
              "    \"weapAttackSpeedLevel\": 0,\n"
              "    \"weapDamageLevel\": -3,\n"
              "    \"regDate\": \"2024-05-01 10:00:00\"\n"
              "}");
    // DataTypes number the same fields in the same order.
    EXPECT_EQ(static_cast<int>(JSONSaver::DataTypes::weapDamageLevel), 17);
    // The enum value serves as an index into IntFields(), here 7 for playerXP. The integer fields
    // take 0 to 17, and regDate, the one text field, comes right after them as 18. A field added
    // to one list must get the same place in the other.
    EXPECT_EQ(GameData::IntFields()[static_cast<int>(JSONSaver::DataTypes::playerXP)].name, "playerXP");
    EXPECT_EQ(static_cast<int>(JSONSaver::DataTypes::regDate), 18);
}

TEST_F(JSONSaverTest, MembersAreMatchedByName) {
    struct Case {
        const char* text;
        GameData expected;
    };
    GameData some;
    some.gems = 4;
    some.heroSpeedLevel = 2;
    GameData dated;
    dated.regDate = "2020-02-02 02:02:02";
    GameData whole;
    whole.coins = 7;
    // A member of the wrong type does not fail the parse; it is left at its default and the rest
    // is still read. 3000000000 counts as wrong too, being above 2147483647, the largest 32-bit
    // int, while 7.0 passes because it has no fractional part.
    const Case cases[] = {
        {"{}", GameData()},
        {R"({"heroSpeedLevel": 2, "gems": 4})", some},                      // any order, others missing
        {"\xef\xbb\xbf{\"gems\": 4,\r\n\"heroSpeedLevel\": 2}\r\n", some},  // a byte-order mark, CRLF lines
        {R"({"regDate": "2020-02-02 02:02:02", "unknown": [1, {"x": 2}]})", dated},
        {R"({"coins": 7.0})", whole},  // a whole number written with a fraction
        {R"({"coins": "7", "gems": 1.5, "charter": 3000000000, "firstPlay": true, "regDate": 5})",
         GameData()},
        {R"({"regDate": null})", GameData()},
    };
    for (const Case& c : cases) {
        const auto record = GameData::FromJson(c.text);
        ASSERT_TRUE(record) << c.text;
        EXPECT_EQ(*record, c.expected) << c.text;
    }
    // The third argument collects the names of the mistyped members, joined by commas. An unknown
    // member such as extra is ignored and not named.
    std::string wrong;
    GameData::FromJson(R"({"coins": "7", "gems": 1.5, "regDate": 5, "extra": "x"})", nullptr, &wrong);
    EXPECT_EQ(wrong, "coins, gems, regDate");
}

TEST_F(JSONSaverTest, AFileLackingMembersLoadsAsZerosWithoutDate) {
    WriteFile(R"({"coins": 40, "firstPlay": 0})");
    JSONSaver::CheckFile();
    EXPECT_EQ(JSONSaver::gameData.coins, 40);
    // A missing member reads as 0, not as the 1 a new profile starts with, so an incomplete file
    // is not topped up from NewProfile().
    EXPECT_EQ(JSONSaver::gameData.playerLevel, 0);
    EXPECT_FALSE(JSONSaver::gameData.regDate);
    EXPECT_EQ(PrefsManager::GetCoins(), 40);
    EXPECT_FALSE(PrefsManager::GetRegDate());
    // A mirrored change keeps the missing date missing instead of inventing one.
    PrefsManager::ChangeGems(1);
    EXPECT_FALSE(FileRecord().regDate);
    EXPECT_EQ(FileRecord().coins, 40);
}

// Readers of the file count on every member: a record without a date is
// written with an empty one (which reads back as no date), not without it.
TEST_F(JSONSaverTest, ARecordWithoutADateIsWrittenWithAllNineteenMembers) {
    // ordered_json keeps the names in the order of the text. The plain json type sorts them, which
    // would hide a member written in the wrong place.
    const auto names = [](const std::string& text) {
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
        std::vector<std::string> found;
        for (const auto& [name, value] : document.items()) found.push_back(name);
        return found;
    };
    std::vector<std::string> expected;
    for (const GameData::IntField& field : GameData::IntFields()) expected.emplace_back(field.name);
    expected.emplace_back("regDate");

    GameData undated;
    undated.coins = 3;
    EXPECT_EQ(names(undated.ToJson()), expected);
    EXPECT_EQ(nlohmann::json::parse(undated.ToJson())["regDate"], "");
    EXPECT_EQ(GameData::FromJson(undated.ToJson()), undated);

    // The same through the file: a mirrored change of a profile read without a date.
    WriteFile(R"({"coins": 40, "firstPlay": 0})");
    JSONSaver::CheckFile();
    PrefsManager::ChangeGems(1);
    EXPECT_EQ(names(FileText()), expected);
    EXPECT_FALSE(FileRecord().regDate);
}

TEST_F(JSONSaverTest, MembersOfTheWrongTypeAreKeptAsideBeforeAnyWriteDropsThem) {
    // Kept in a variable because the copy set aside must match these bytes exactly, wrong types
    // included.
    const std::string handEdited =
        R"({"coins": "500", "gems": 9, "charter1UnlockedLevel": 2.5, "regDate": 7})";
    WriteFile(handEdited);
    LogCapture log;
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetCoins(), 0);
    EXPECT_EQ(PrefsManager::GetGems(), 9);
    EXPECT_TRUE(log.Contains("coins, charter1UnlockedLevel, regDate"));

    ASSERT_EQ(DamagedCopies(), 1);
    // The copy is found by the start of its name, since the rest of the name is not fixed here.
    for (const auto& entry : std::filesystem::directory_iterator(_data.Path())) {
        if (entry.path().filename().string().rfind("data.json.damaged-", 0) == 0) {
            EXPECT_EQ(*AtomicFile::Read(entry.path()).text, handEdited);
        }
    }
    // What could be read is already back in the file before any change is made: gems is 9, the
    // mistyped numbers are 0 and the date is missing.
    GameData asRead;
    asRead.gems = 9;
    EXPECT_EQ(FileRecord(), asRead);

    // The file in place is clean now: the next start keeps no second copy.
    PrefsManager::ChangeGems(1);
    JSONSaver::CheckFile();
    EXPECT_EQ(DamagedCopies(), 1);
    EXPECT_EQ(PrefsManager::GetGems(), 10);
}

TEST_F(JSONSaverTest, UpdatingWithoutAFieldRewritesTheFileUnchanged) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(5);
    // 18 is regDate, which takes no integer, and the others lie outside the enum on both sides.
    // The 77 must end up in no field, and none of these values may index past the integer fields.
    for (int dataType : {18, 19, -1, 1000}) {
        const std::string before = FileText();
        const ino_t inode = Inode();
        JSONSaver::UpdateJsonFile(dataType, 77);
        EXPECT_EQ(FileText(), before) << dataType;
        EXPECT_NE(Inode(), inode) << dataType << ": the file must still be rewritten";
    }
}

// Each change writes a whole record, so the second must start from the result of the first, or
// coins would fall back to 0.
TEST_F(JSONSaverTest, TwoMirroredChangesInARowBothSurvive) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(25);
    PrefsManager::ChangeGems(3);
    const GameData file = FileRecord();
    EXPECT_EQ(file.coins, 25);
    EXPECT_EQ(file.gems, 3);
}

TEST_F(JSONSaverTest, AChangeReReadsTheFileFirst) {
    JSONSaver::CheckFile();
    // Another writer (the upgrade shop) changes the file directly.
    JSONSaver::UpdateJsonFile(JSONSaver::DataTypes::heroDefenceLevel, 4);
    GameData edited = FileRecord();
    // Memory knows nothing of this 6. If the next change wrote the record in memory without
    // reading the file again, the level would be lost.
    edited.weapDamageLevel = 6;
    WriteFile(edited.ToJson());
    PrefsManager::ChangeCoins(10);
    const GameData file = FileRecord();
    EXPECT_EQ(file.heroDefenceLevel, 4);
    EXPECT_EQ(file.weapDamageLevel, 6);
    EXPECT_EQ(file.coins, 10);
}

TEST_F(JSONSaverTest, LoadingWithoutAPathTouchesNothing) {
    WriteFile(R"({"coins": 9})");
    JSONSaver::gameData.gems = 3;
    // CheckFile has not run, so no path has been set. Had the file been read anyway, gems would
    // now be 0, because the file does not have that member.
    EXPECT_FALSE(JSONSaver::LoadJsonFromFile());
    EXPECT_EQ(JSONSaver::gameData.gems, 3);
    EXPECT_EQ(FileText(), R"({"coins": 9})");
}

// The damaged texts are an empty file, a cut-off object, valid JSON that is not an object, and an
// object with a stray character after it. Each must lead to the same recovery.
TEST_F(JSONSaverTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    const char* damaged[] = {"",   "{\"coins\": 5", "[1, 2, 3]",      "\"a string\"",
                             "42", "null",          "\xef\xbb\xbf{}x"};
    for (const char* text : damaged) {
        // Every round starts from nothing: settings, file and record in memory are cleared, so
        // coins from the round before cannot add to the 30 and 20 below.
        Settings::DeleteAll();
        ASSERT_TRUE(AtomicFile::Remove(ProfilePath()));
        JSONSaver::ResetForTesting();
        JSONSaver::CheckFile();
        PrefsManager::ChangeCoins(30);
        PrefsManager::ChangeCoins(20);  // the kept copy now holds 30 coins
        WriteFile(text);
        const int copies = DamagedCopies();

        LogCapture log;
        JSONSaver::CheckFile();
        // The changes add up to 50, but the kept copy is one write behind at 30. The settings
        // follow the profile here, so GetCoins() gives 30 as well.
        EXPECT_EQ(JSONSaver::gameData.coins, 30) << '"' << text << '"';
        EXPECT_EQ(PrefsManager::GetCoins(), 30) << '"' << text << '"';
        EXPECT_EQ(JSONSaver::gameData.firstPlay, 1);
        EXPECT_EQ(FileRecord().coins, 30) << "the good copy is put back in place";
        EXPECT_EQ(DamagedCopies(), copies + 1);
        EXPECT_TRUE(log.Contains("Error reading file: ")) << text;
    }
    // Each damaged file is kept with exactly the bytes it had.
    int matched = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_data.Path())) {
        if (entry.path().filename().string().rfind("data.json.damaged-", 0) != 0) continue;
        const std::string kept = *AtomicFile::Read(entry.path()).text;
        // The texts all differ, so a kept file can match one of them at most. A total equal to
        // their number means that none was altered or overwritten by a later copy.
        for (const char* text : damaged) matched += kept == text ? 1 : 0;
    }
    EXPECT_EQ(matched, static_cast<int>(std::size(damaged)));
}

TEST_F(JSONSaverTest, ADamagedFileWithoutAGoodCopyGivesANewProfile) {
    // Nothing was saved before this, so there is no kept copy to fall back on and CheckFile has to
    // start over.
    WriteFile("{not json");
    JSONSaver::CheckFile();
    EXPECT_EQ(DamagedCopies(), 1);
    EXPECT_EQ(JSONSaver::gameData, JSONSaver::NewProfile());
    EXPECT_EQ(FileRecord(), JSONSaver::NewProfile());
    EXPECT_EQ(PrefsManager::GetFirstPlay(), 1);
}

TEST_F(JSONSaverTest, AnUnreadableFileIsKeptAsideToo) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeGems(8);
    PrefsManager::ChangeGems(1);
    // A folder where the file should be cannot be read as a file.
    ASSERT_TRUE(AtomicFile::MoveAside(ProfilePath()));
    // Gems stand at 9 by now with 8 in the kept copy, so reading 8 below proves that the copy was
    // used. The folder has to be moved away before a regular file can take its place.
    std::filesystem::create_directory(ProfilePath());
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetGems(), 8);
    EXPECT_TRUE(std::filesystem::is_regular_file(ProfilePath()));
}

TEST_F(JSONSaverTest, AFifoInThePlaceOfTheFileIsKeptAsideWithoutWaitingOnIt) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeGems(8);
    PrefsManager::ChangeGems(1);  // the kept copy holds 8
    std::filesystem::remove(ProfilePath());
    // Opening a FIFO for reading normally blocks until a writer comes, which could hang the start
    // of the game. The type must therefore be checked before opening; 500 gems would mean that the
    // content had been read.
    test::FifoFeeder fifo(ProfilePath(), R"({"gems": 500})");
    ASSERT_TRUE(fifo.made());
    LogCapture log;
    JSONSaver::CheckFile();
    EXPECT_FALSE(fifo.readerCame());
    EXPECT_EQ(PrefsManager::GetGems(), 8);
    EXPECT_EQ(DamagedCopies(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(ProfilePath()));
    EXPECT_TRUE(log.Contains("it is a FIFO, not a regular file")) << "the log says what was wrong";
}

TEST_F(JSONSaverTest, AChangeWhenTheFileIsDamagedKeepsTheOtherFields) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(70);
    // With the kept copy gone and the file unreadable, the 70 coins survive in memory alone, and
    // the change has to build on that record.
    ASSERT_TRUE(AtomicFile::Remove(AtomicFile::BackupPath(ProfilePath())));
    WriteFile("garbage");
    PrefsManager::ChangeGems(2);
    const GameData file = FileRecord();
    EXPECT_EQ(file.coins, 70) << "the last good record of the run, not a record of zeros";
    EXPECT_EQ(file.gems, 2);
    EXPECT_EQ(file.regDate, "2024-05-01 10:00:00");
}

TEST_F(JSONSaverTest, AChangeAfterTheFileWasWipedStartsANewProfile) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(70);
    PrefsManager::ChangeUnlockedLevel1(2);
    // Here the file is missing, not damaged, and that is treated differently: the 70 coins and the
    // unlocked level still in memory must not come back. The new profile holds just the 5 gems.
    ASSERT_TRUE(FileStore::Delete("data.json"));
    Settings::DeleteAll();
    PrefsManager::ChangeGems(5);
    GameData expected = JSONSaver::NewProfile();
    expected.gems = 5;
    EXPECT_EQ(FileRecord(), expected);
}

TEST_F(JSONSaverTest, AFailedWriteIsLoggedAndTheValuesStay) {
    JSONSaver::CheckFile();
    // The file's folder cannot be made: its parent is a plain file.
    WriteFile("{}");
    // Redirects the saver below a plain file, while FileText() at the end still reads the usual
    // path and shows it untouched.
    JSONSaver::filePath = ProfilePath() / "data.json";
    LogCapture log;
    PrefsManager::ChangeCoins(5);
    EXPECT_EQ(log.Count("Error creating file: "), 1);
    EXPECT_EQ(PrefsManager::GetCoins(), 5);
    EXPECT_EQ(JSONSaver::gameData.coins, 5);
    EXPECT_EQ(FileText(), "{}");
}

TEST_F(JSONSaverTest, AWriteCutShortLeavesTheLastProfileWhole) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(40);
    PrefsManager::ChangeGems(2);
    const std::string before = FileText();
    // Room for the stored settings (the same size after the change), not
    // for the profile file.
    const auto settingsSize = std::filesystem::file_size(_data / Settings::kFileName);
    // Makes sure that the limit really cuts the profile short. Going from 40 to 25 coins keeps the
    // number of digits, so the settings still fit.
    ASSERT_LT(settingsSize + 8, before.size());
    LogCapture log;
    {
        // The limit lasts until the end of this block, so the checks and the restart after it run
        // without it.
        test::FileSizeLimit limit(settingsSize + 8);
        PrefsManager::ChangeCoins(-15);
    }
    EXPECT_EQ(log.Count("Error creating file: "), 1);
    EXPECT_EQ(PrefsManager::GetCoins(), 25);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(JSONSaver::gameData.coins, 25) << "the record in memory keeps the new value";
    // The next start reads the last written profile, with nothing damaged.
    JSONSaver::ResetForTesting();
    // The settings were saved with 25 and the file still says 40. At a start the file wins, so the
    // failed change is lost if the game ends before another save.
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetCoins(), 40);
    EXPECT_EQ(DamagedCopies(), 0);
}

TEST_F(JSONSaverTest, AFailedSaveIsReportedAndCarriedByTheNextChange) {
    JSONSaver::CheckFile();
    PrefsManager::ChangeCoins(40);
    const auto settingsSize = std::filesystem::file_size(_data / Settings::kFileName);
    LogCapture log;
    {
        test::FileSizeLimit limit(settingsSize + 8);  // the settings fit, the profile does not
        // 240 has one digit more than 40, which the 8 spare bytes of the limit leave room for.
        PrefsManager::ChangeCoins(200);
    }
    EXPECT_EQ(FileRecord().coins, 40);
    // An assertion, not an expectation, because front() on an empty list below would be undefined.
    ASSERT_FALSE(SaveHealth::AllSaved());
    EXPECT_EQ(SaveHealth::Failures().front().file, ProfilePath());
    EXPECT_TRUE(log.Contains("progress could not be saved"));

    // This change must not start from the older file, which still says 40. After a failed save the
    // record in memory is the newer one: 40 + 200 = 240.
    PrefsManager::ChangeGems(3);
    EXPECT_EQ(FileRecord().coins, 240) << "the change that failed is saved with the next one";
    EXPECT_EQ(FileRecord().gems, 3);
    EXPECT_TRUE(SaveHealth::AllSaved());
    EXPECT_TRUE(log.Contains("Progress is saved again in " + ProfilePath().string()));
}

TEST_F(JSONSaverTest, AnUnusableDataFolderIsNamedAsTheProblemNotTheFile) {
    const auto plainFile = _data / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is used as a folder.
    std::ofstream(plainFile) << "x";
    LogCapture log;
    JSONSaver::filePath = plainFile / "data.json";
    EXPECT_FALSE(JSONSaver::LoadJsonFromFile());
    // Both the load and the update meet the bad folder. Neither may take it for a damaged profile,
    // which would set files aside for nothing.
    JSONSaver::UpdateJsonFile(JSONSaver::DataTypes::coins, 5);
    EXPECT_TRUE(
        log.Contains("the data folder cannot be used: " + plainFile.string() + " is a file, not a folder"));
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(DamagedCopies(), 0);
    EXPECT_EQ(*AtomicFile::Read(plainFile).text, "x");
}

TEST_F(JSONSaverTest, NegativeBalancesReadAsZeroAndSayWhichField) {
    WriteFile(R"({"coins": -50, "gems": -1, "charter1UnlockedLevel": 2, "firstPlay": 0})");
    Settings::SetInt("coins", 1);  // not a first run
    Settings::SetInt("energy", -7);
    LogCapture log;
    JSONSaver::CheckFile();
    EXPECT_EQ(PrefsManager::GetCoins(), 0);
    EXPECT_EQ(PrefsManager::GetGems(), 0);
    EXPECT_EQ(PrefsManager::GetEnergy(), 0);
    EXPECT_EQ(PrefsManager::GetUnlockedLevelCharter1(), 2);
    EXPECT_TRUE(log.Contains("Profile member coins of " + ProfilePath().string() + " is -50, below 0"));
    EXPECT_TRUE(log.Contains("Profile member gems of " + ProfilePath().string() + " is -1, below 0"));
    EXPECT_TRUE(log.Contains("Stored setting energy is -7, below 0"));
    // The change counts from the corrected 0, giving 10 and not -40, and the write also replaces
    // the -1 gems in the file with 0.
    PrefsManager::ChangeCoins(10);
    EXPECT_EQ(FileRecord().coins, 10);
    EXPECT_EQ(FileRecord().gems, 0);
}

TEST_F(JSONSaverTest, ParseTriesRussianNumbersThenAmerican) {
    struct Case {
        const char* text;
        double value;
    };
    // A text is tried as a whole under each set of rules, so the first that accepts it decides.
    // "1,2,3" has too many decimal commas for ru-RU, and en-US then drops them as grouping, which
    // gives 123. A value too small for a double becomes 0, while the too large 1e400 further down
    // is refused.
    const Case good[] = {
        {"1,5", 1.5},         // ru-RU decimal comma
        {"1.5", 1.5},         // refused by ru-RU, read by en-US
        {"1,000", 1.0},       // ru-RU comes first: a decimal comma, not thousands
        {"1,000.5", 1000.5},  // en-US grouping
        {"1 234,5", 1234.5},  // a typed space for the ru-RU no-break space
        {"1\u00A0234,5", 1234.5},
        {"  -12,25  ", -12.25},
        {"(5)", -5.0},
        {"5-", -5.0},
        {"+7", 7.0},
        {"1e3", 1000.0},
        {"2,5E-1", 0.25},
        {"12,5 \u20BD", 12.5},
        {"$12.50", 12.5},
        {"($3.25)", -3.25},
        {"1,2,3", 123.0},  // en-US does not check the group sizes
        {",5", 0.5},
        {"10,", 10.0},
        {"1e-400", 0.0},
        {"79228162514264337593543950335", 79228162514264337593543950335.0},
    };
    for (const Case& c : good) {
        const auto value = JSONSaver::Parse(c.text);
        ASSERT_TRUE(value) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.text << '"';
    }

    // Created after the good cases, so it holds the messages of the bad ones alone.
    LogCapture log;
    // "$5₽" mixes the currency signs of both cultures, so neither accepts it. A sign apart from
    // its digits, an unpaired bracket and an exponent without digits are refused as well.
    const char* bad[] = {
        "",     " ",   "abc", "12a",   "--5",      "(5",    "5)",
        "- 5",  "+-5", "1e",  "1.2.3", "$5\u20BD", "1e400", "99999999999999999999999999999999",
        "0x10", "NaN", "∞"};
    for (const char* text : bad) EXPECT_FALSE(JSONSaver::Parse(text)) << '"' << text << '"';
    ASSERT_EQ(log.lines().size(), std::size(bad));
    EXPECT_EQ(log.lines()[2].text, "Failed to parse string 'abc' - contains letters or invalid format");
    EXPECT_EQ(log.lines()[2].level, LogLevel::Error);
}

}  // namespace
}  // namespace wg
