#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace wg {

class MatchTape;
class Runtime;
struct Replay;

// What happened when a replay played back.
struct PlaybackResult {
    struct Difference {
        std::uint64_t tick = 0;
        std::vector<std::uint64_t> recorded;  // by part, as the header names them
        std::vector<std::uint64_t> played;
    };
    int checkpoints = 0;  // compared
    int matched = 0;
    std::optional<Difference> firstDifference;
    // Where the inputs stopped fitting the match (the recording has no step here, the hero
    // read the stick where it has none, a button was not there to press...).
    std::optional<std::string> divergence;
    std::uint64_t ticks = 0;
    bool finished = false;  // the match's closing report was taken
    std::string report;     // that report
    std::string recordedReport;
    bool recordedCrash = false;  // the recording ends where its program crashed: no report to compare

    bool reportMatches() const { return finished && (recordedCrash || report == recordedReport); }
    bool allMatched() const {
        return reportMatches() && checkpoints == matched && !firstDifference && !divergence;
    }
};

// A runtime's replays: whether its matches are recorded, the replay its next battle scene
// plays instead, the tape of the match under way, and what became of the last match. One
// per runtime (runtime.system<ReplayDesk>()).
class ReplayDesk {
public:
    explicit ReplayDesk(Runtime& runtime) : _runtime(runtime) {}
    static ReplayDesk& Of(Runtime& runtime);

    // Recording: on when the program asks for it (the game does; tests choose).
    bool record = false;
    std::uint64_t contentHash = 0;  // of the content the matches run on

    // Set by ReplayPlayback: the next battle scene plays this instead of recording.
    std::shared_ptr<const Replay> playback;
    PlaybackResult playbackResult;

    // A recorded match that ended: the file its replay went to (empty when it could not be
    // written, with the reason in error) and its closing report.
    struct Saved {
        std::filesystem::path path;
        std::string error;
        std::string report;
    };
    std::optional<Saved> lastSaved;
    std::function<void(const Saved&)> onSaved;

    // The player asked, from a result screen, to watch this replay; the program plays it
    // once this runtime's loop ends.
    std::optional<std::filesystem::path> watchRequest;
    // Ends the match under way (its replay is saved) and asks for it to be watched.
    void WatchCurrentMatch();

    // What the hero reads from the stick: on the replay grid (ReplayStick), and, while a
    // tape records or plays, noted or answered by it.
    glm::vec2 ReadStick(glm::vec2 raw);

    MatchTape* tape() const { return _tape.get(); }

private:
    friend class MatchTape;
    Runtime& _runtime;
    Ref<MatchTape> _tape;
};

// The stick as the simulation reads it: each axis clamped to -1..1 and put on a grid of
// 1/kStickUnits (values a float holds exactly), so a replay stores the very reading.
class ReplayStick {
public:
    static glm::vec2 Snap(glm::vec2 raw);
    static std::int16_t ToUnits(float axis);
    static float FromUnits(std::int16_t units);
};

}  // namespace wg
