#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoplayMatch.h"
#include "game/content/ContentLoader.h"
#include "game/match/MatchManager.h"
#include "game/profile/JSONSaver.h"
#include "game/profile/ProfileStartup.h"
#include "game/ui/UIManager.h"
#include "support/DataFolderScope.h"

namespace wg {
namespace {

// One autoplayed match with the shipped content, in a fresh profile.
AutoplayReport Play(std::uint64_t seed, float maxSeconds = 240.0f) {
    test::DataFolderScope data;
    AutoplaySettings settings;
    settings.seed = seed;
    settings.maxSeconds = maxSeconds;
    return AutoplayMatch::Run(ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
}

TEST(AutoplayMatch, PlaysAWholeMatchSanelyAndTheSameSeedRepeatsIt) {
    const AutoplayReport first = Play(7);
    SCOPED_TRACE(first.ToJson());
    ASSERT_TRUE(first.result == "win" || first.result == "lose");
    EXPECT_EQ(first.chapter, 1);
    EXPECT_EQ(first.level, 1);
    EXPECT_GT(first.kills, 0);
    EXPECT_GT(first.coins, 0);
    EXPECT_GT(first.heroLevel, 1);  // gems were collected and cards chosen
    if (first.result == "win") {
        EXPECT_GE(first.wavesWon, 1);
    }
    EXPECT_LT(first.gameSeconds, 240.0);
    // One tick per 0.02 s physics step of game time; frozen screens add neither.
    EXPECT_NEAR(static_cast<double>(first.ticks) * 0.02, first.gameSeconds, 0.03);

    const AutoplayReport again = Play(7);
    EXPECT_EQ(again.ToJson(), first.ToJson());
    const AutoplayReport other = Play(8);
    EXPECT_NE(other.stateHash, first.stateHash) << other.ToJson();
}

TEST(AutoplayMatch, StopsAtTheGameTimeLimitAsATimeout) {
    const AutoplayReport report = Play(7, 12.0f);
    EXPECT_EQ(report.result, "timeout") << report.ToJson();
    EXPECT_NEAR(report.gameSeconds, 12.0, 0.05);
}

// A window that loses its focus asks for a pause; the pilot plays on by itself.
TEST(AutoplayMatch, ThePilotResumesAPauseAtOnce) {
    test::DataFolderScope data;
    HeadlessRunner runner;
    AutoplaySettings settings;
    settings.seed = 7;
    AutoplayMatch::Start(runner.runtime(), ContentLoader::Load(ContentLoader::DefaultRoot()), settings);
    UIManager* ui = runner.Find<UIManager>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(runner.Until([&] { return ui->_matchManager->_stage == MatchManager::Stage::Main; }, 600));

    runner.runtime().system<InputSystem>().RequestPause();
    ASSERT_TRUE(ui->_pauseScreen->activeSelf());
    runner.Frames(2);
    EXPECT_FALSE(ui->_pauseScreen->activeSelf());
    const double before = runner.runtime().clock().gameTime;
    runner.Frames(10);
    EXPECT_GT(runner.runtime().clock().gameTime, before);
}

// Every level of both chapters, with a fresh hero and with every upgrade
// bought (move speed at 3, the rest at 10): each match must end, won or lost,
// well within its waves' time. Openings, win sequences, kill phases and boss
// fights get a margin per wave; a match caught in an endless wave (a boss
// never met or fallen off the field, a hero off the ground) runs into it.
// Each match runs in a process of its own, several at a time: the game's
// scene-wide parts are process-wide.
struct LevelRun {
    int chapter = 1;
    int level = 1;
    std::uint64_t seed = 1;
    bool upgraded = false;
    int waves = 0;
    int waveSeconds = 0;  // the sum of the level's wave durations
    std::string report;   // the match's JSON line

    float Bound() const { return static_cast<float>(waveSeconds + 30 * waves + 60); }
};

// In a fork: a fresh data folder whose profile file holds the upgrades, then the match.
std::string PlayInThisProcess(const LevelRun& run, const std::shared_ptr<const GameContent>& content) {
    Log::SetQuiet(true);
    test::DataFolderScope data;
    if (run.upgraded) {
        GameData profile = JSONSaver::NewProfile();
        for (const GameData::IntField& field : GameData::IntFields())
            if (field.name.ends_with("Level") && field.name.find("Unlocked") == std::string_view::npos)
                profile.*field.member = 10;
        profile.heroSpeedLevel = 3;
        std::ofstream(data / JSONSaver::fileName) << profile.ToJson();
    }
    ProfileStartup::Run();
    AutoplaySettings settings;
    settings.seed = run.seed;
    settings.chapter = run.chapter;
    settings.level = run.level;
    settings.maxSeconds = run.Bound();
    return AutoplayMatch::Run(content, settings).ToJson();
}

// Plays every run, at most `parallel` at once, each in a forked child that
// hands back its report line through a pipe.
void PlayAll(std::vector<LevelRun>& runs, const std::shared_ptr<const GameContent>& content,
             unsigned parallel) {
    struct Child {
        pid_t pid;
        int out;
        LevelRun* run;
    };
    std::vector<Child> running;
    auto reap = [&](Child child) {
        std::string text;
        char buffer[1024];
        for (ssize_t got; (got = read(child.out, buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        close(child.out);
        int status = 0;
        while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        child.run->report = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "";
    };
    for (LevelRun& run : runs) {
        if (running.size() >= parallel) {
            reap(running.front());
            running.erase(running.begin());
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            const std::string line = PlayInThisProcess(run, content);
            const bool sent = write(fds[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
            _exit(sent ? 0 : 1);
        }
        close(fds[1]);
        running.push_back({pid, fds[0], &run});
    }
    for (const Child& child : running) reap(child);
}

TEST(AutoplayMatch, EveryLevelEndsFreshOrFullyUpgraded) {
    const auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    std::vector<LevelRun> runs;
    for (const auto& [chapter, id] : {std::pair{1, "forest"}, std::pair{2, "ice"}}) {
        const auto charter = content->Charter(id);
        ASSERT_NE(charter, nullptr) << id;
        for (std::size_t level = 0; level < charter->levelData.size(); ++level) {
            const LevelData& data = charter->levelData[level];
            int seconds = 0;
            for (const WaveData& wave : *data.waveData) seconds += wave.duration;
            for (bool upgraded : {false, true})
                for (std::uint64_t seed : {1u, 3u, 4u})
                    runs.push_back(
                        {chapter, static_cast<int>(level) + 1, seed, upgraded, data.WaveCount(), seconds});
        }
    }
    // The longest first, so that the last to start are short.
    std::stable_sort(runs.begin(), runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return a.upgraded != b.upgraded ? a.upgraded : a.waveSeconds > b.waveSeconds;
    });
    PlayAll(runs, content, std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    if (HasFatalFailure()) return;

    std::sort(runs.begin(), runs.end(), [](const LevelRun& a, const LevelRun& b) {
        return std::tie(a.upgraded, a.chapter, a.level, a.seed) <
               std::tie(b.upgraded, b.chapter, b.level, b.seed);
    });
    std::printf("%-9s %-7s %-5s %-4s %-7s %-5s %-8s %-8s\n", "hero", "chapter", "level", "seed", "result",
                "waves", "seconds", "bound");
    for (const LevelRun& run : runs) {
        SCOPED_TRACE("chapter " + std::to_string(run.chapter) + ", level " + std::to_string(run.level) +
                     ", seed " + std::to_string(run.seed) + (run.upgraded ? ", upgraded" : ", fresh"));
        const auto report = nlohmann::json::parse(run.report, nullptr, false);
        ASSERT_TRUE(report.is_object()) << "the match process gave no report: '" << run.report << "'";
        const std::string result = report["result"];
        const double seconds = report["game_seconds"];
        std::printf("%-9s %-7d %-5d %-4llu %-7s %-5d %-8.1f %-8.0f\n", run.upgraded ? "upgraded" : "fresh",
                    run.chapter, run.level, static_cast<unsigned long long>(run.seed), result.c_str(),
                    report["waves_won"].get<int>(), seconds, run.Bound());
        EXPECT_TRUE(result == "win" || result == "lose") << run.report;
        EXPECT_LT(seconds, run.Bound()) << run.report;
        EXPECT_EQ(report["level"], run.level);
        EXPECT_EQ(report["chapter"], run.chapter);
    }
}

}  // namespace
}  // namespace wg
