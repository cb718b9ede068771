/*
 * Checks where the log's lines end up: standard error, a file, or nowhere. Each test picks a route
 * through Log's static calls, writes lines, then compares the captured terminal text or the file
 * read back whole. The chosen route is state shared by the process, so the fixture puts the log
 * back on standard error when a test ends. The files live in a temporary folder belonging to the
 * fixture.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "support/StandardErrorCapture.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

// A file that does not exist reads as an empty string, because the stream fails to open and
// nothing is copied. The cases that expect no file rely on this.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class LogTest : public ::testing::Test {
protected:
    ~LogTest() override { Log::ToStandardError(); }
    test::TempFolder folder;
};

// Wherever the log is sent, it goes there only: a file never doubles on the
// terminal, and quiet is silent.
TEST_F(LogTest, LinesGoToTheOnePlaceChosen) {
    const std::filesystem::path file = folder / "logs" / "game.log";  // its folder made on the way
    struct Case {
        const char* name;
        std::function<void()> route;
        bool onStandardError, inFile;
    };
    const Case cases[] = {
        {"standard error", [] { Log::ToStandardError(); }, true, false},
        {"a file", [&] { ASSERT_TRUE(Log::ToFile(file, 1 << 20)); }, false, true},
        {"nowhere", [] { Log::SetQuiet(true); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by an earlier case would be read as this case's output.
        std::filesystem::remove(file);
        test::StandardErrorCapture err;
        c.route();
        Log::Info("|||||||||| 96.4");
        Log::Warning("low on something");
        EXPECT_EQ(err.text().find("96.4") != std::string::npos, c.onStandardError) << err.text();
        EXPECT_EQ(Read(file), c.inFile ? "|||||||||| 96.4\nwarning: low on something\n" : "");
        Log::ToStandardError();
    }
}

TEST_F(LogTest, AFileGrowsAcrossRunsAndTurnsOverAtItsLimit) {
    const std::filesystem::path file = folder / "game.log";
    ASSERT_TRUE(Log::ToFile(file, 100));
    Log::Info("first run");
    ASSERT_TRUE(Log::ToFile(file, 100));  // the next run appends
    Log::Info("second run");
    EXPECT_EQ(Read(file), "first run\nsecond run\n");

    // 10 bytes a line: the tenth fits, the eleventh starts a new file.
    Log::ToStandardError();
    // The 21 bytes already written would count towards the limit, and only seven of the 10-byte
    // lines would then fit before the turn.
    std::filesystem::remove(file);
    ASSERT_TRUE(Log::ToFile(file, 100));
    for (int i = 0; i < 25; ++i) Log::Info("line " + std::to_string(1000 + i));
    std::string previous, last;
    // Of the 25 lines, 1000 to 1009 went with the first file when the second turn replaced it, so
    // just the latest full file is kept.
    for (int i = 10; i < 20; ++i) previous += "line " + std::to_string(1000 + i) + "\n";
    for (int i = 20; i < 25; ++i) last += "line " + std::to_string(1000 + i) + "\n";
    EXPECT_EQ(Read(Log::PreviousFile(file)), previous);
    EXPECT_EQ(Read(file), last);
    EXPECT_EQ(Log::PreviousFile(file).filename(), "game.log.1");
}

TEST_F(LogTest, AFileThatCannotBeOpenedSilencesTheLog) {
    test::StandardErrorCapture err;
    EXPECT_FALSE(Log::ToFile(folder.Path(), 100));  // a folder, not a file
    Log::Info("lost");
    EXPECT_EQ(err.text(), "");
}

}  // namespace
}  // namespace wg
