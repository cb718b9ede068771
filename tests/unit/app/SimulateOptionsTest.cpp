/*
 * Checks the command line of the simulation mode and the plan of matches made from it. Arguments
 * are first parsed into lists and numbers, then combined with the game content into cells, one for
 * each chapter, level, profile and hero, and into jobs, one for each seed of a cell. Both steps
 * report failure as text, with an empty string for success. The plan tests share a fixture that
 * runs the two steps in turn, so an error they look for comes from planning and not from parsing.
 */
#include "app/SimulateOptions.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/content/ContentLoader.h"
#include "support/TempFolder.h"

namespace wg {
namespace {

TEST(SimulateOptions, OnlyTheSimulateOptionAsksForASimulation) {
    // The option is found wherever it stands, and the similar "--seeds" and "--seed" do not count
    // as asking.
    EXPECT_TRUE(WantsSimulation({"--seeds", "3", "--simulate"}));
    EXPECT_FALSE(WantsSimulation({"--headless", "--seed", "3"}));
}

TEST(SimulateOptions, ReadsListsAndRefusesWhatDoesNotRead) {
    const SimulateOptionsResult read =
        ParseSimulateOptions({"--simulate", "--chapters", "2,1,2", "--levels", "1-2,4", "--heroes", "0-3",
                              "--seeds", "50", "--first-seed", "7", "--jobs", "3", "--json", "-"});
    ASSERT_EQ(read.error, "");
    // Lists come back sorted and without repeats, so "2,1,2" is {1, 2} and no chapter is simulated
    // twice. Ranges include both ends: "1-2,4" is {1, 2, 4}.
    EXPECT_EQ(read.options.chapters, (std::vector<int>{1, 2}));
    EXPECT_EQ(read.options.levels, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(read.options.heroes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(read.options.seeds, 50);
    EXPECT_EQ(read.options.firstSeed, 7u);
    EXPECT_EQ(read.options.jobs, 3u);
    EXPECT_EQ(read.options.json, "-");

    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // A reversed range, an empty list and a trailing comma are refused rather than read as fewer
    // items. Level 0 is refused while hero 0 is accepted above, since levels count from 1 and
    // heroes from 0.
    const Case cases[] = {
        {{"--seeds", "0"}, "--seeds expects"},
        {{"--seeds", "ten"}, "--seeds expects"},
        {{"--seeds"}, "--seeds expects"},
        {{"--chapters", ""}, "--chapters expects"},
        {{"--chapters", "2-1"}, "--chapters expects"},
        {{"--levels", "0"}, "--levels expects"},
        {{"--levels", "1,"}, "--levels expects"},
        {{"--heroes", "a"}, "--heroes expects"},
        {{"--jobs", "0"}, "--jobs expects"},
        {{"--max-seconds", "-3"}, "--max-seconds expects"},
        {{"--json"}, "--json expects"},
        {{"--profile", ""}, "--profile expects"},
        {{"--level", "3"}, "unknown option '--level' for --simulate"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--simulate"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const std::string error = ParseSimulateOptions(args).error;
        EXPECT_NE(error.find(c.said), std::string::npos) << c.args.front() << ": '" << error << "'";
    }
}

struct SimulationPlanTest : ::testing::Test {
    std::shared_ptr<const GameContent> content = ContentLoader::Load(ContentLoader::DefaultRoot());
    test::TempFolder folder;

    // Returns the planning error and fills the plan. It uses EXPECT for the parse because the
    // ASSERT macros return without a value and do not compile in a function that returns a string.
    std::string Plan(const std::vector<std::string>& args, SimulationPlan* plan) {
        std::vector<std::string> all = {"--simulate"};
        all.insert(all.end(), args.begin(), args.end());
        const SimulateOptionsResult read = ParseSimulateOptions(all);
        EXPECT_EQ(read.error, "");
        return PlanSimulation(read.options, content, plan);
    }
};

TEST_F(SimulationPlanTest, EveryLevelOfEveryChapterForANewPlayerByDefault) {
    SimulationPlan plan;
    ASSERT_EQ(Plan({}, &plan), "");
    // Two chapters of four levels, with one hero and one profile, make 8 cells; ten seeds each
    // make 80 jobs.
    ASSERT_EQ(plan.cells.size(), 8u);
    ASSERT_EQ(plan.jobs.size(), 80u);
    for (std::size_t i = 0; i < plan.cells.size(); ++i) {
        const SimulationCell& cell = plan.cells[i];
        // Levels vary fastest: cell 5 is chapter 5 / 4 + 1 = 2, level 5 % 4 + 1 = 2. Level numbers
        // start at 1, so the content's list is indexed with one less.
        EXPECT_EQ(cell.chapter, static_cast<int>(i / 4) + 1);
        EXPECT_EQ(cell.level, static_cast<int>(i % 4) + 1);
        EXPECT_EQ(cell.profile, "fresh");
        EXPECT_EQ(cell.hero, 0);
        const auto charter = content->Charter(cell.chapter == 1 ? "forest" : "ice");
        EXPECT_EQ(cell.waves, charter->levelData[static_cast<std::size_t>(cell.level - 1)].WaveCount());
    }
    for (std::size_t j = 0; j < plan.jobs.size(); ++j) {
        // The seeds of a cell stand together and start at 1: job 23 belongs to cell 2 and has seed
        // 4.
        EXPECT_EQ(plan.jobs[j].cell, j / 10);
        EXPECT_EQ(plan.jobs[j].order.seed, j % 10 + 1);
        EXPECT_EQ(plan.jobs[j].order.maxSeconds, 1800.0f) << "a headless run's limit";
    }
    EXPECT_EQ(plan.setup.profiles, (std::vector<std::pair<std::string, std::string>>{{"fresh", "{}"}}));
}

TEST_F(SimulationPlanTest, HeroesMultiplyTheProfiles) {
    SimulationPlan plan;
    ASSERT_EQ(Plan({"--chapters", "2", "--levels", "3", "--heroes", "1-2", "--seeds", "2", "--profile", "{}",
                    "--profile", R"({"weapDamageLevel": 4})"},
                   &plan),
              "");
    ASSERT_EQ(plan.cells.size(), 4u);
    // Heroes vary faster than profiles. A description without a name is labelled by what it
    // changes: "{}" becomes "fresh" and a weapon damage level of 4 becomes "damage 4".
    const std::pair<int, const char*> expected[] = {
        {1, "fresh"}, {2, "fresh"}, {1, "damage 4"}, {2, "damage 4"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.cells[i].hero, expected[i].first);
        EXPECT_EQ(plan.cells[i].profile, expected[i].second);
        // With two seeds a cell, job 2 * i is the first of cell i. The profile it points to must
        // already carry the cell's hero.
        EXPECT_EQ(plan.profiles[plan.jobs[2 * i].profile].Hero(), expected[i].first);
    }
    EXPECT_EQ(plan.setup.profiles.size(), 2u) << "the descriptions as given, each once";
}

TEST_F(SimulationPlanTest, ProfilesFromAFile) {
    // The stream is a temporary, so it is closed and the text is on disk at the end of this
    // statement, before the plan reads the file.
    std::ofstream(folder / "profiles.json") << R"([{"name": "tank", "heroMaxHealthLevel": 10}, {"hero": 3}])";
    SimulationPlan plan;
    ASSERT_EQ(
        Plan({"--levels", "1", "--chapters", "1", "--profile", (folder / "profiles.json").string()}, &plan),
        "");
    ASSERT_EQ(plan.cells.size(), 2u);
    EXPECT_EQ(plan.cells[0].profile, "tank");
    EXPECT_EQ(plan.cells[1].hero, 3);
}

TEST_F(SimulationPlanTest, WhatTheContentOrTheProfilesRefuseIsNamed) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> said;
    };
    const std::string missing = (folder / "missing.json").string();
    // Each line parses well and fails against the content or the profiles. Where two profiles are
    // given, the message says which is wrong. In the last row 2 and 2.0 are the same level, so
    // both would be labelled "damage 2" and the results could not be told apart; the message
    // points to "name" as the way out.
    const Case cases[] = {
        {{"--chapters", "3"}, {"--chapters expects chapters from 1 to 2", "got 3"}},
        {{"--levels", "2,5"}, {"--levels expects levels from 1 to 4 (the levels of chapter 1), got 5"}},
        {{"--heroes", "4"}, {"--heroes expects hero ids from 0 to 3", "got 4"}},
        {{"--profile", R"({"heroSpeedLevel": -2})"}, {"--profile: heroSpeedLevel expects", "got -2"}},
        {{"--profile", "{}", "--profile", R"({"hero": 9})"}, {"--profile (the 2nd): hero expects", "got 9"}},
        {{"--profile", missing},
         {"--profile: '", "missing.json' is neither a JSON profile description nor a file"}},
        {{"--heroes", "0,1", "--profile", R"({"hero": 2})"}, {"names its hero", "--heroes"}},
        {{"--profile", R"({"weapDamageLevel": 2})", "--profile", R"({"weapDamageLevel": 2.0})"},
         {"both damage 2", "\"name\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        SimulationPlan plan;
        const std::string error = Plan(c.args, &plan);
        for (const char* said : c.said) EXPECT_NE(error.find(said), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace wg
