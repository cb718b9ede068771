/*
 * Checks the statistics of simulated matches, from single figures up to the printed report. Match
 * and MixedCell build one cell of five matches with mixed outcomes, and the summary, damage, text
 * and JSON tests share it, so changing its numbers moves expectations in several tests.
 * CellSummary::Of turns a cell into counts and means, which SimulationTable::Text and Json present
 * for a setup and a list of cells. The last test sends one match through Encode and Decode.
 */
#include "game/autoplay/SimulationTable.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

TEST(SimulationTable, WilsonIntervalsOfKnownProportions) {
    struct Case {
        int successes, trials;
        double low, high;
    };
    // Worked by hand from the score formula with z = 1.96.
    const Case cases[] = {
        {8, 10, 0.4902, 0.9433},   {0, 10, 0.0, 0.2775},    {10, 10, 0.7225, 1.0},
        {50, 100, 0.4038, 0.5962}, {1, 50, 0.0035, 0.1050}, {0, 0, 0.0, 1.0},
    };
    // For 8 of 10 the centre is (0.8 + 3.8416 / 20) / 1.38416 = 0.7167 and the half width 0.2266,
    // giving 0.4902 to 0.9433. With no trials the interval is the whole range from 0 to 1.
    for (const Case& c : cases) {
        const WilsonInterval interval = WilsonInterval::Of(c.successes, c.trials);
        EXPECT_NEAR(interval.low, c.low, 5e-4) << c.successes << " of " << c.trials;
        EXPECT_NEAR(interval.high, c.high, 5e-4) << c.successes << " of " << c.trials;
    }
}

TEST(SimulationTable, MedianOfOddEvenAndNoValues) {
    EXPECT_FALSE(Median({}));
    EXPECT_EQ(Median({3.0, 1.0, 2.0}), 2.0);
    // An even count takes the mean of the middle two in sorted order: 2 and 3 give 2.5.
    EXPECT_EQ(Median({4.0, 1.0, 3.0, 2.0}), 2.5);
    EXPECT_EQ(Median({7.0}), 7.0);
}

// Figures that follow the seed keep the means easy to work out: seeds 1 to 4 give 100 to 400
// kills, 1 to 4 gems and a most_alive of 40, 50, 30 and 40.
SimulatedMatch Match(std::uint64_t seed, const char* result, int wavesWon, double seconds,
                     std::vector<std::string> cards = {}) {
    SimulatedMatch match;
    match.seed = seed;
    match.line = {{"result", result},
                  {"waves_won", wavesWon},
                  {"kills", 100 * seed},
                  {"coins", 10 * seed},
                  {"gems", seed},
                  {"hero_level", 5},
                  {"game_seconds", seconds},
                  {"most_alive", 30 + 10 * (seed % 3)}};
    match.cards = std::move(cards);
    return match;
}

// A level of three waves: a win, two losses, a timeout and a match whose process died.
SimulationCell MixedCell() {
    SimulationCell cell;
    cell.chapter = 2;
    cell.level = 3;
    cell.hero = 1;
    cell.profile = "health 5";
    cell.waves = 3;
    cell.matches = {Match(1, "win", 3, 300.0, {"axe", "sword", "axe"}), Match(2, "lose", 1, 100.0, {"axe"}),
                    Match(3, "lose", 0, 50.0), Match(4, "timeout", 3, 900.0, {"meteor"}),
                    SimulatedMatch::Crashed(5)};
    return cell;
}

TEST(SimulationTable, ACellCountsResultsAndAveragesWhatWasPlayed) {
    const CellSummary s = CellSummary::Of(MixedCell());
    EXPECT_EQ(s.matches, 5);
    EXPECT_EQ(s.wins, 1);
    EXPECT_EQ(s.losses, 2);
    EXPECT_EQ(s.timeouts, 1);
    EXPECT_EQ(s.crashes, 1);
    EXPECT_DOUBLE_EQ(s.winRate, 0.2) << "a crash is no win";
    EXPECT_NEAR(s.interval.low, WilsonInterval::Of(1, 5).low, 1e-12);
    EXPECT_EQ(s.medianSecondsToWin, 300.0);
    // The median of 100 and 50 is their mean; the timeout's 900 seconds count neither as a win nor
    // as a death.
    EXPECT_EQ(s.medianSecondsToDie, 75.0) << "the losses only";
    // Reached: all 3 of the won level, wave 2 and wave 1 of the losses, and a timeout past
    // its last wave still at the last.
    EXPECT_DOUBLE_EQ(s.wavesReached, (3 + 2 + 1 + 3) / 4.0);
    EXPECT_DOUBLE_EQ(s.kills, (100 + 200 + 300 + 400) / 4.0) << "the crash is left out of the means";
    EXPECT_DOUBLE_EQ(s.gems, 2.5);
    EXPECT_EQ(s.mostAlive, 50) << "the largest crowd of any match, not a mean";
    EXPECT_FALSE(s.damage) << "no line carries damage_by_weapon";
    ASSERT_EQ(s.cards.size(), 3u);
    EXPECT_EQ(s.cards[0].id, "axe");
    // Copies count: axe twice in the first match and once in the second, over 4 played matches.
    // Sword and meteor tie at 0.25, so only their sum is checked, not their order.
    EXPECT_DOUBLE_EQ(s.cards[0].amount, 0.75);
    EXPECT_DOUBLE_EQ(s.cards[1].amount + s.cards[2].amount, 0.5);
}

TEST(SimulationTable, DamageByWeaponComesFromTheLinesThatCarryIt) {
    SimulationCell cell = MixedCell();
    cell.matches[0].line["damage_by_weapon"] = {{"axe", 300.0}, {"sword", 900.0}};
    cell.matches[1].line["damage_by_weapon"] = {{"axe", 500.0}};
    const CellSummary s = CellSummary::Of(cell);
    ASSERT_TRUE(s.damage);
    ASSERT_EQ(s.damage->size(), 2u);
    EXPECT_EQ((*s.damage)[0].id, "sword");
    // The divisor is all 4 played matches, even the two without damage data. The larger total
    // comes first.
    EXPECT_DOUBLE_EQ((*s.damage)[0].amount, 900.0 / 4);
    EXPECT_DOUBLE_EQ((*s.damage)[1].amount, 800.0 / 4);

    const SimulationSetup setup{5, 1, 900.0f, {{"health 5", R"({"heroMaxHealthLevel":5})"}}};
    const std::string text = SimulationTable::Text(setup, {cell});
    EXPECT_NE(text.find("sword 225 (53 %), axe 200 (47 %)"), std::string::npos) << text;
    const auto json = SimulationTable::Json(setup, {cell});
    EXPECT_EQ(json["cells"][0]["damage_by_weapon"]["sword"], 225.0);

    const std::string unmeasured = SimulationTable::Text(setup, {MixedCell()});
    EXPECT_NE(unmeasured.find("not measured"), std::string::npos) << unmeasured;
    EXPECT_TRUE(SimulationTable::Json(setup, {MixedCell()})["cells"][0]["damage_by_weapon"].is_null());
}

TEST(SimulationTable, TheTableAndTheJsonSayTheSame) {
    const SimulationSetup setup{5, 1, 900.0f, {{"health 5", R"({"heroMaxHealthLevel":5})"}}};
    const std::string text = SimulationTable::Text(setup, {MixedCell()});
    // Printed figures are rounded: 2.25 waves show as 2.2 and 0.75 axes as 0.8, while the JSON
    // keeps 0.75.
    for (const char* said :
         {"5 seeds a cell (1 to 5)", "health 5 = {\"heroMaxHealthLevel\":5}", "1/5", "20 %", "300.0", "75.0",
          "2.2/3", "  50\n", "1 match crashed", "2-3 hero 1 health 5  axe 0.8"})
        EXPECT_NE(text.find(said), std::string::npos) << said << "\n" << text;

    const auto json = SimulationTable::Json(setup, {MixedCell()});
    EXPECT_EQ(json["profiles"][0]["description"]["heroMaxHealthLevel"], 5);
    const auto& row = json["cells"][0];
    EXPECT_EQ(row["chapter"], 2);
    EXPECT_EQ(row["level"], 3);
    EXPECT_EQ(row["hero"], 1);
    EXPECT_EQ(row["wins"], 1);
    EXPECT_EQ(row["crashes"], 1);
    EXPECT_DOUBLE_EQ(row["median_seconds_to_die"].get<double>(), 75.0);
    EXPECT_EQ(row["cards"]["axe"], 0.75);
    // The crashed match keeps its entry, so there is one run per seed.
    ASSERT_EQ(row["runs"].size(), 5u);
    EXPECT_EQ(row["runs"][0]["line"]["result"], "win");
    EXPECT_EQ(row["runs"][0]["cards"][1], "sword");
    EXPECT_TRUE(row["runs"][4]["line"].is_null()) << "the crashed match";
}

TEST(SimulationTable, AMatchTravelsBetweenProcessesWhole) {
    const SimulatedMatch sent = Match(7, "win", 1, 70.5, {"axe", "aura"});
    const auto received = SimulatedMatch::Decode(sent.Encode());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->seed, 7u);
    EXPECT_EQ(received->cards, sent.cards);
    EXPECT_EQ(received->line, sent.line);
    // Text that is cut short, has a negative seed or is no object must give an empty result. A
    // null line, which is how Json shows a crashed match, is refused too.
    for (const char* broken : {"", "{\"seed\": 7", "{\"seed\": 7, \"cards\": [], \"line\": null}",
                               "{\"seed\": -1, \"cards\": [], \"line\": {}}", "[1, 2]"})
        EXPECT_FALSE(SimulatedMatch::Decode(broken)) << broken;
}

}  // namespace
}  // namespace wg
