/*
 * Runs the content check as a separate process and judges it from outside, by exit code and
 * standard error. RunContentCheck starts the tool on a content folder and collects its result. One
 * test gives it an untouched copy and expects code 0 and silence; the other breaks one file per
 * case and expects code 1 and a single line naming the file and the fault. Each case gets its own
 * ContentCopy, so one fault cannot hide another.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "unit/content/ContentFixture.h"

namespace wg {
namespace {

using nlohmann::json;

struct ExitResult {
    bool exited = false;  // ended by exit, not by a signal
    int code = -1;
    std::string err;
};

// Starts the content check the game's start runs, on `root`, as its own process.
ExitResult RunContentCheck(const std::filesystem::path& root) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    std::string tool = std::string(WAVEGUARD_TEST_TOOLS_DIR) + "/content_check";
    pid_t pid = fork();
    if (pid == 0) {
        // The duplicate on standard error keeps the pipe open, so both original ends can be
        // closed.
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(tool.c_str(), tool.c_str(), root.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. 127 matches neither expected code, and _exit skips the
        // exit handlers and stream buffers inherited from the test process.
        _exit(127);
    }
    // The parent must drop its own write end, or read would not report end of file once the child
    // is gone.
    close(pipeFds[1]);
    ExitResult result;
    std::array<char, 4096> buffer{};
    ssize_t n;
    while ((n = read(pipeFds[0], buffer.data(), buffer.size())) > 0) result.err.append(buffer.data(), n);
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the reading: a child blocked on a full pipe would not exit.
    waitpid(pid, &status, 0);
    result.exited = WIFEXITED(status);
    // WEXITSTATUS has a meaning only after a normal exit; a signal leaves -1.
    result.code = result.exited ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ContentExitTest, ShippedContentStartsCleanly) {
    test::ContentCopy content;
    ExitResult result = RunContentCheck(content.root());
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
}

TEST(ContentExitTest, EachKindOfBadFileExitsNonZeroWithItsMessage) {
    const std::string forest = "chapters/chapter1_forest.json";
    struct Case {
        std::string file;
        std::function<void(const test::ContentCopy&)> breakIt;
        std::string says;
    };
    std::vector<Case> cases = {
        {forest,
         [&](auto& c) {
             c.Edit(forest, [](json& d) { d["levelData"][0]["waveData"][0].erase("maxEnemies"); });
         },
         "field \"levelData[0].waveData[0].maxEnemies\" is missing; expected an integer of at least 1"},
        {forest, [&](auto& c) { c.Edit(forest, [](json& d) { d["levelData"][1]["maxReward"] = true; }); },
         "field \"levelData[1].maxReward\" is true; expected an integer of at least 0"},
        {forest,
         [&](auto& c) {
             c.Edit(forest, [](json& d) { d["levelData"][3]["waveData"][2]["bossData"] = "nobody"; });
         },
         "field \"levelData[3].waveData[2].bossData\" names enemy \"nobody\", which does not exist"},
        {forest, [&](auto& c) { c.Edit(forest, [](json& d) { d["levelData"] = json::array(); }); },
         "field \"levelData\" is an empty list; expected a non-empty list of levels"},
        {forest,
         [&](auto& c) { c.Edit(forest, [](json& d) { d["levelData"][2]["waveData"] = json::array(); }); },
         "field \"levelData[2].waveData\" is an empty list; expected a non-empty list of waves"},
        {"enemies.json", [](auto& c) { c.WriteText("enemies.json", "{\"enemies\": [}"); },
         "not valid JSON at line 1"},
        {"materials.json", [](auto& c) { std::filesystem::remove(c / "materials.json"); },
         "the file is missing"},
    };
    for (const Case& item : cases) {
        test::ContentCopy content;
        item.breakIt(content);
        ExitResult result = RunContentCheck(content.root());
        SCOPED_TRACE(item.says);
        EXPECT_TRUE(result.exited) << "ended by a signal";
        EXPECT_EQ(result.code, 1);
        // A backward search from position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(result.err.rfind("content error: " + (content / item.file).string() + ": ", 0), 0u)
            << result.err;
        EXPECT_NE(result.err.find(item.says), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
}  // namespace wg
