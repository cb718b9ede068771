#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/autoplay/SimulatedMatch.h"

namespace wg {

// The matches of one cell of a simulation: one chapter's level, one hero, one
// profile, every seed.
struct SimulationCell {
    int chapter = 1;
    int level = 1;
    int hero = 0;
    std::string profile;  // the profile's name
    int waves = 0;        // the level's number of waves
    std::vector<SimulatedMatch> matches;
};

// A proportion's 95 % interval by Wilson's score method, which stays inside
// [0, 1] and says something even of 0 or 10 wins in 10.
struct WilsonInterval {
    double low = 0.0;
    double high = 1.0;
    static WilsonInterval Of(int successes, int trials);
};

// The middle value (the mean of the two middle ones for an even count); none of nothing.
std::optional<double> Median(std::vector<double> values);

// An amount per weapon or item id.
struct IdAmount {
    std::string id;
    double amount = 0.0;
};

// What a cell's matches come to. Means are over the matches that ended with a line.
struct CellSummary {
    int matches = 0;
    int wins = 0;
    int losses = 0;
    int timeouts = 0;
    int crashes = 0;
    double winRate = 0.0;  // wins over all matches
    WilsonInterval interval;
    std::optional<double> medianSecondsToWin;
    std::optional<double> medianSecondsToDie;
    double wavesReached = 0.0;  // the wave lost in, or every wave of a won level
    double kills = 0.0;
    double coins = 0.0;
    double gems = 0.0;
    double heroLevel = 0.0;
    int mostAlive = 0;  // the largest of the matches' most enemies alive at once
    // Mean damage per match by weapon id, most first; none when the lines carry no
    // damage_by_weapon.
    std::optional<std::vector<IdAmount>> damage;
    std::vector<IdAmount> cards;  // mean times each item's card was taken per match, most first

    static CellSummary Of(const SimulationCell& cell);
};

// What a simulation was asked, for the heading of its tables.
struct SimulationSetup {
    int seeds = 10;
    std::uint64_t firstSeed = 1;
    float maxSeconds = 1800.0f;
    // Each profile's name and description, in the order given.
    std::vector<std::pair<std::string, std::string>> profiles;
};

// The simulator's output: a table for people, the same as JSON for programs.
class SimulationTable {
public:
    static std::string Text(const SimulationSetup& setup, const std::vector<SimulationCell>& cells);
    // Every cell's summary and its matches, each with its seed, cards and headless line.
    static nlohmann::ordered_json Json(const SimulationSetup& setup,
                                       const std::vector<SimulationCell>& cells);
};

}  // namespace wg
