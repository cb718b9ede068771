#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wg {

class GameContent;
struct ProfileDescription;

// What the simulator asks of one match: where and with which profile it is played.
struct MatchOrder {
    int chapter = 1;  // 1-based, as --chapter
    int level = 1;    // 1-based, as --level
    std::uint64_t seed = 1;
    float maxSeconds = 1800.0f;  // the headless run's limit unless asked otherwise
};

// One match the simulator played: its headless JSON line and the cards the
// autopilot took. A match whose process died has no line.
struct SimulatedMatch {
    std::uint64_t seed = 0;
    nlohmann::ordered_json line;  // the headless line's object; null when the match crashed
    std::vector<std::string> cards;

    bool crashed() const { return !line.is_object(); }
    // The line's value of `key`, or `otherwise` when it lacks it (a crash, an older line).
    double Number(const char* key, double otherwise = 0.0) const;
    std::string Result() const;  // "win", "lose", "timeout" or "crash"

    // The match as one line of JSON, to hand from the process that played it.
    std::string Encode() const;
    // No value for a text that Encode did not write.
    static std::optional<SimulatedMatch> Decode(const std::string& text);
    // The record of a match whose process died before it could say.
    static SimulatedMatch Crashed(std::uint64_t seed);

    // Plays the match in this process exactly as `waveguard --headless` plays it
    // with the same seed, chapter and level from a data folder holding `profile`:
    // `folder` (fresh, empty) becomes the data folder and is filled as the game
    // fills it. The game's scene-wide parts and the shared profile records are
    // process-wide, so each match wants a process of its own.
    static SimulatedMatch PlayHere(const std::shared_ptr<const GameContent>& content,
                                   const ProfileDescription& profile, const MatchOrder& order,
                                   const std::filesystem::path& folder);
};

}  // namespace wg
