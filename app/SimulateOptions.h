#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/autoplay/ProfileDescription.h"
#include "game/autoplay/SimulatedMatch.h"
#include "game/autoplay/SimulationTable.h"

namespace wg {

class GameContent;

// `waveguard --simulate ...`: many headless matches over chapters, levels,
// heroes and profiles, summed up in a table.
struct SimulateOptions {
    bool help = false;
    std::vector<int> chapters;          // empty: every chapter of the content
    std::vector<int> levels;            // empty: every level of each chapter
    std::vector<int> heroes;            // empty: each profile's own hero
    std::vector<std::string> profiles;  // descriptions or names of files holding them; none: a new player's
    int seeds = 10;                     // matches a cell, seeds firstSeed, firstSeed + 1, ...
    std::uint64_t firstSeed = 1;
    unsigned jobs = 0;           // matches played at once; 0 for one per core
    float maxSeconds = 1800.0f;  // as a headless run's limit
    std::string json;            // where the JSON goes ("-": standard output, instead of the table)
};

struct SimulateOptionsResult {
    SimulateOptions options;
    std::string error;  // empty when the options read
};

// Whether the command line asks for a simulation.
bool WantsSimulation(const std::vector<std::string>& args);
SimulateOptionsResult ParseSimulateOptions(const std::vector<std::string>& args);
std::string SimulateUsage();

// The simulation the options ask of this content: its heading, its cells (with no
// matches yet) and each match to play.
struct SimulationPlan {
    struct Job {
        std::size_t cell = 0;
        std::size_t profile = 0;  // into profiles
        MatchOrder order;
        int waveSeconds = 0;  // the level's timed seconds, to start the longest first
    };
    SimulationSetup setup;
    std::vector<ProfileDescription> profiles;  // one per hero and description
    std::vector<SimulationCell> cells;
    std::vector<Job> jobs;  // cell by cell, seed by seed
};

// Empty when the options fit the content, and *plan is filled; else the message.
// Profile descriptions are read here, from the option's text or the file it names.
std::string PlanSimulation(const SimulateOptions& options, const std::shared_ptr<const GameContent>& content,
                           SimulationPlan* plan);

}  // namespace wg
