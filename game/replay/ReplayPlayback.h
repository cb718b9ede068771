#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Platform.h"
#include "game/replay/ReplayDesk.h"
#include "game/replay/ReplayFile.h"

namespace wg {

class GameContent;
class PlaybackPlatform;
class ReplayProfile;
class Runtime;

// One replay played back in a runtime of its own, frame by recorded frame, on the profile
// it carries (the player's own is left alone). Its battle scene is the recorded one; a
// match that goes back to the menu ends on an empty scene instead.
class ReplayPlayback {
public:
    // A replay of other content, of another kind of state hash or of a scene this content
    // has not, is refused with the reason in *error. `window` (which must outlive the
    // playback) draws the match; without one nothing is drawn.
    static std::unique_ptr<ReplayPlayback> Open(Replay replay, std::shared_ptr<const GameContent> content,
                                                std::uint64_t contentHash, Platform* window,
                                                std::string* error);
    ~ReplayPlayback();

    Runtime& runtime() { return *_runtime; }
    PlaybackPlatform& platform() { return *_platform; }
    const Replay& replay() const { return *_replay; }

    // Every recorded frame is played, or the match has ended.
    bool done();
    // Plays the next recorded frame.
    void Frame();
    // The real time the next recorded frame was given (0 when none is left).
    float nextFrameTime();
    // Plays to the end, or only to the first differing checkpoint.
    void Run(bool stopAtDifference);
    // Ends the match where it stands (a playback stopped early) and takes its report.
    void Finish();
    // Frames played of all.
    std::size_t framesPlayed() const { return _framesPlayed; }

    const PlaybackResult& result();
    // The outcome as one JSON line: checkpoints compared and matched, the first that
    // differs (its tick, game time and parts), where the inputs stopped fitting, and
    // whether the closing report is the recorded one.
    std::string ResultJson();
    // The same in a sentence.
    std::string Summary();

private:
    ReplayPlayback() = default;

    std::shared_ptr<const Replay> _replay;
    std::unique_ptr<ReplayProfile> _profile;  // outlives the runtime, which writes to it to the end
    std::unique_ptr<Runtime> _runtime;
    PlaybackPlatform* _platform = nullptr;
    std::size_t _framesPlayed = 0;
};

}  // namespace wg
