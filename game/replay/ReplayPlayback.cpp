/*
 * Replays a recorded match in its own runtime and reports how closely it follows the recording.
 * Open checks that the replay fits this content, puts its profile in place, and loads the battle
 * scene, which must start a tape. Frame then feeds the runtime one recorded frame time after
 * another, and Run repeats that until done. The outcome gathers in the playbackResult of the
 * runtime's ReplayDesk, from which ResultJson and Summary are made.
 */
#include "game/replay/ReplayPlayback.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "game/content/GameContent.h"
#include "game/replay/MatchTape.h"
#include "game/replay/PlaybackPlatform.h"
#include "game/replay/ReplayProfile.h"
#include "game/replay/SimulationHash.h"
#include "game/scenes/BattleSceneBuilder.h"
#include "game/scenes/SceneList.h"

namespace wg {

namespace {

std::string Hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

// The cheap checks come first, before any shared state is touched. A refusal after the profile is
// in place destroys the half-built playback, and its destructor brings the player's profile back.
std::unique_ptr<ReplayPlayback> ReplayPlayback::Open(Replay replay,
                                                     std::shared_ptr<const GameContent> content,
                                                     std::uint64_t contentHash, Platform* window,
                                                     std::string* error) {
    const ReplayHeader& h = replay.header;
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (h.contentHash != contentHash)
        return refuse("the replay was recorded on other content (content hash " + Hex(h.contentHash) +
                      "; this game's is " + Hex(contentHash) + "), so it would not play the same");
    // Checkpoint hashes are compared by position, so the names must agree in number and order as
    // well.
    if (h.parts != SimulationHash::PartNames())
        return refuse("the replay's state hash has other parts (" + Joined(h.parts) + "; this game's are " +
                      Joined(SimulationHash::PartNames()) + ")");
    std::shared_ptr<const BattleSceneData> scene;
    // The recording stores the scene's name and not its id, so every battle scene is looked
    // through; if several share the name, the last one is taken.
    for (const std::string& id : content->registry().Ids("battleScene"))
        if (auto candidate = content->Find<BattleSceneData>("battleScene", id);
            candidate && candidate->name == h.scene)
            scene = candidate;
    if (!scene) return refuse("the replay is of the scene \"" + h.scene + "\", which this content has not");

    std::unique_ptr<ReplayPlayback> playback(new ReplayPlayback());
    playback->_replay = std::make_shared<const Replay>(std::move(replay));
    // Made before the runtime, so that whatever the match reads from its start on is the replay's.
    playback->_profile = std::make_unique<ReplayProfile>(playback->_replay->header);
    if (!playback->_profile->error().empty()) return refuse(playback->_profile->error());

    playback->_runtime = std::make_unique<Runtime>(h.seed);
    Runtime& runtime = *playback->_runtime;
    auto platform = std::make_unique<PlaybackPlatform>(window);
    // The runtime owns the platform; this plain pointer is good only as long as the runtime lives.
    playback->_platform = platform.get();
    runtime.SetPlatform(std::move(platform));
    ReplayDesk& desk = ReplayDesk::Of(runtime);
    // The desk has to be filled before LoadScene, because the match starts during the load and the
    // tape is expected right after it.
    desk.playback = playback->_replay;
    desk.playbackResult = {};
    desk.playbackResult.recordedReport = playback->_replay->end.report;
    desk.playbackResult.recordedCrash = playback->_replay->end.how == ReplayEnd::How::Crashed;

    // Going back to the menu (by index or by name) ends the match; the replay ends on an
    // empty scene there.
    runtime.AddScene(SceneList::kMenuScene, [](Runtime&) {});
    runtime.AddScene(scene->name,
                     [content, scene](Runtime& rt) { BattleSceneBuilder::Build(rt, *scene, content); });
    // The battle scene was added second, after the menu, hence index 1.
    runtime.LoadScene(1);
    if (!desk.tape()) return refuse("the replay's scene did not start its match");
    return playback;
}

ReplayPlayback::~ReplayPlayback() {
    // The runtime goes first: its last writes still land in the replay's profile.
    _runtime.reset();
    _profile.reset();
}

// The match can end before the recorded frames run out, so a missing tape, a used-up tape and a
// finished result each count as the end.
bool ReplayPlayback::done() {
    const MatchTape* tape = ReplayDesk::Of(*_runtime).tape();
    return !tape || tape->exhausted() || ReplayDesk::Of(*_runtime).playbackResult.finished;
}

// Does nothing once done, so extra calls neither advance the match nor count as frames.
void ReplayPlayback::Frame() {
    MatchTape* tape = ReplayDesk::Of(*_runtime).tape();
    if (!tape || done()) return;
    _runtime->Frame(tape->nextFrameTime());
    ++_framesPlayed;
    // A recording that ended with its program took its report after its last frame.
    if (MatchTape* still = ReplayDesk::Of(*_runtime).tape(); still && still->exhausted()) still->Finish();
    PlaybackResult& result = ReplayDesk::Of(*_runtime).playbackResult;
    // A match that finishes after 900 of 1000 recorded frames has diverged even if its checkpoints
    // agreed. A divergence noted earlier is kept, as it lies nearer the cause, and a recorded
    // crash is not judged by its frame count.
    if (result.finished && _framesPlayed < _replay->frames.size() && !result.divergence &&
        !result.recordedCrash)
        result.divergence = "the match ended after " + std::to_string(_framesPlayed) +
                            " of the recording's " + std::to_string(_replay->frames.size()) + " frames";
}

float ReplayPlayback::nextFrameTime() {
    const MatchTape* tape = ReplayDesk::Of(*_runtime).tape();
    return tape ? tape->nextFrameTime() : 0.0f;
}

void ReplayPlayback::Finish() {
    if (MatchTape* tape = ReplayDesk::Of(*_runtime).tape()) tape->Finish();
}

// The difference is looked at after a frame, so the frame that shows it is played in full. Called
// again after such a stop, it plays one more frame and returns.
void ReplayPlayback::Run(bool stopAtDifference) {
    while (!done()) {
        Frame();
        if (stopAtDifference && result().firstDifference) return;
    }
}

// Refers to the desk's live result: it changes with later frames and must not be kept past the
// playback.
const PlaybackResult& ReplayPlayback::result() {
    return ReplayDesk::Of(*_runtime).playbackResult;
}

std::string ReplayPlayback::ResultJson() {
    const PlaybackResult& r = result();
    const ReplayHeader& h = _replay->header;
    nlohmann::ordered_json out;
    out["checkpoints"] = r.checkpoints;
    out["matched"] = r.matched;
    out["recorded_checkpoints"] = _replay->checkpoints.size();
    if (r.firstDifference) {
        const PlaybackResult::Difference& d = *r.firstDifference;
        nlohmann::ordered_json difference;
        difference["tick"] = d.tick;
        // Ticks are fixed steps, so tick 500 at a step of 0.02 is 10 seconds of game time.
        difference["game_seconds"] = static_cast<double>(d.tick) * h.clock.fixedDeltaTime;
        nlohmann::ordered_json differing = nlohmann::ordered_json::array();
        nlohmann::ordered_json parts;
        // Bounded by the shortest of the three lists, so a checkpoint with fewer parts than the
        // header names is not read past its end.
        for (std::size_t i = 0; i < h.parts.size() && i < d.recorded.size() && i < d.played.size(); ++i) {
            if (d.recorded[i] != d.played[i]) differing.push_back(h.parts[i]);
            // The hashes go out as hex text because many JSON readers hold numbers as doubles and
            // would round 64-bit values.
            parts[h.parts[i]] = {{"recorded", Hex(d.recorded[i])}, {"played", Hex(d.played[i])}};
        }
        difference["differing"] = differing;
        difference["parts"] = parts;
        out["first_difference"] = difference;
    } else {
        out["first_difference"] = nullptr;
    }
    out["divergence"] =
        r.divergence ? nlohmann::ordered_json(*r.divergence) : nlohmann::ordered_json(nullptr);
    out["finished"] = r.finished;
    out["report_matches"] = r.reportMatches();
    out["recorded_crash"] = r.recordedCrash;
    out["all_matched"] = r.allMatched();
    return out.dump();
}

// The cases run from the most telling to the least, and the first that applies is the answer. The
// later sentences say that every checkpoint matched, which holds only because a difference has
// already returned above them.
std::string ReplayPlayback::Summary() {
    const PlaybackResult& r = result();
    const ReplayHeader& h = _replay->header;
    if (r.firstDifference) {
        const PlaybackResult::Difference& d = *r.firstDifference;
        std::vector<std::string> differing;
        for (std::size_t i = 0; i < h.parts.size() && i < d.recorded.size() && i < d.played.size(); ++i)
            if (d.recorded[i] != d.played[i]) differing.push_back(h.parts[i]);
        char when[64];
        std::snprintf(when, sizeof when, "%.2f", static_cast<double>(d.tick) * h.clock.fixedDeltaTime);
        return "the first checkpoint that differs is at tick " + std::to_string(d.tick) + " (" + when +
               " s of game time), in " + Joined(differing) + "; " + std::to_string(r.matched) + " of " +
               std::to_string(r.checkpoints) + " checkpoints compared matched";
    }
    if (r.divergence)
        return "every checkpoint compared matched, but the inputs stopped fitting at " + *r.divergence;
    if (!r.finished) return "the replay has not played to its end";
    // Asked before the report is compared, so a recorded crash is described by its checkpoints
    // alone.
    if (r.recordedCrash)
        return "every checkpoint matched (" + std::to_string(r.matched) + " of " +
               std::to_string(_replay->checkpoints.size()) + ") up to where the recorded match crashed";
    if (!r.reportMatches())
        return "every checkpoint matched (" + std::to_string(r.matched) +
               "), but the match ended otherwise than recorded";
    return "every checkpoint matched (" + std::to_string(r.matched) + " of " +
           std::to_string(_replay->checkpoints.size()) + ") and the match ended as recorded";
}

}  // namespace wg
