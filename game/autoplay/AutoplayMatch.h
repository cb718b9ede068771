#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/autoplay/AutoPilot.h"

namespace wg {

class GameContent;
class Runtime;

struct AutoplaySettings {
    std::uint64_t seed = 1;
    int chapter = 1;            // 1 the first chapter's battle scene, 2 the second's
    int level = 0;              // 1-based level of the chapter; 0 plays the profile's chosen level
    float maxSeconds = 600.0f;  // game time before the run is called a timeout
    int maxFrames = 0;          // frames before the run is called a timeout; 0 for no limit
    AutoPilot::Offers offers = AutoPilot::Offers::Decline;  // what the pilot does with a revive offer
    // Run calls it with its runtime before the match starts (the program has it record).
    std::function<void(Runtime&)> prepare;
};

// How an autoplayed match ended.
struct AutoplayReport {
    std::string result;  // "win", "lose" or "timeout"
    int chapter = 1;
    int level = 1;  // the level played, 1-based
    int wavesWon = 0;
    int kills = 0;
    int coins = 0;
    int gems = 0;
    int heroLevel = 1;
    int skillsUsed = 0;
    int mostAlive = 0;  // the most enemies alive at once
    int revives = 0;    // revives the pilot paid for
    // Damage dealt by each weapon owned or that struck, by weapon id in alphabetical order.
    std::vector<std::pair<std::string, double>> damageByWeapon;
    double gameSeconds = 0.0;
    std::uint64_t ticks = 0;
    std::uint64_t stateHash = 0;
    bool saved = true;  // the files on disk hold every change: no failed write stands
    // The id of each item whose level-up card the pilot took, in order; for the
    // simulator's tables, not in the JSON line.
    std::vector<std::string> cards;

    // One JSON object on one line.
    std::string ToJson() const;
};

// A whole match played by the autopilot without a window: fixed 1/60 s frames
// and the given seed, so equal settings give equal reports. The profile in the
// current data folder is used (and changed, as a played match changes it):
// a level asked for becomes the chapter's chosen level, unlocked first.
class AutoplayMatch {
public:
    // Registers the game's scenes on `runtime`, prepares the profile and loads
    // the chapter's battle scene with an autopilot in it.
    static AutoPilot* Start(Runtime& runtime, std::shared_ptr<const GameContent> content,
                            const AutoplaySettings& settings, float answerDelay = 0.0f);
    // Registers the game's scenes and loads the menu, with an autopilot that outlives
    // scene loads and plays from there, match after match (AutoPilot::playsMenu).
    static AutoPilot* StartFromMenu(Runtime& runtime, std::shared_ptr<const GameContent> content,
                                    const AutoplaySettings& settings, float answerDelay = 0.0f);
    // The report of the match as it stands now.
    static AutoplayReport Report(Runtime& runtime, const AutoPilot& pilot, const AutoplaySettings& settings,
                                 std::uint64_t ticks);
    // Makes `level` (1-based) the chosen level of `chapter` in the profile,
    // unlocking it first as far as the profile allows.
    static void ChooseLevel(int chapter, int level);
    // Start, then frames until the match ends or maxSeconds of game time pass.
    static AutoplayReport Run(std::shared_ptr<const GameContent> content, const AutoplaySettings& settings);

    // What Run plays by, for a host that runs the frames itself (the browser): fixed
    // frames of kFrameSeconds, no more than FrameLimit of them, and none once Over.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static long long FrameLimit(const AutoplaySettings& settings);
    static bool Over(const Runtime& runtime, const AutoPilot& pilot, const AutoplaySettings& settings);
};

}  // namespace wg
