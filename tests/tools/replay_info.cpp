// What a replay holds, as one JSON line: its scene, chapter and level, frames, steps,
// checkpoints, how many stick readings were off centre, the presses in order ("pause" or
// the button's path, with the moment they came: input, step or frame) and its ending.
//
//   replay_info <replay>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "game/replay/ReplayFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_info <replay>\n");
        return 2;
    }
    const wg::ReadResult read = wg::AtomicFile::Read(argv[1]);
    if (!read) {
        std::fprintf(stderr, "replay_info: cannot read %s\n", argv[1]);
        return 1;
    }
    const wg::ReplayReadResult loaded = wg::ReadReplay(*read.text);
    if (!loaded.replay) {
        std::fprintf(stderr, "replay_info: %s\n", loaded.error.c_str());
        return 1;
    }
    const wg::Replay& r = *loaded.replay;
    nlohmann::ordered_json presses = nlohmann::ordered_json::array();
    auto add = [&](const std::vector<wg::ReplayAction>& actions, const char* moment) {
        for (const wg::ReplayAction& a : actions)
            presses.push_back({{"press", a.kind == wg::ReplayAction::Kind::Pause    ? "pause"
                                         : a.kind == wg::ReplayAction::Kind::Action ? "action"
                                                                                    : a.button},
                               {"moment", moment}});
    };
    int moving = 0;
    for (const wg::ReplayFrame& frame : r.frames) {
        add(frame.before, "input");
        for (const wg::ReplayStep& step : frame.steps) {
            moving += step.readStick && (step.x != 0 || step.y != 0);
            add(step.actions, "step");
        }
        add(frame.after, "frame");
    }
    nlohmann::ordered_json out;
    out["scene"] = r.header.scene;
    out["chapter"] = r.header.chapter;
    out["level"] = r.header.level;
    out["seed"] = r.header.seed;
    out["frames"] = r.frames.size();
    out["ticks"] = r.ticks();
    out["checkpoints"] = r.checkpoints.size();
    out["moving_readings"] = moving;
    out["presses"] = presses;
    out["ending"] = r.end.how == wg::ReplayEnd::How::Crashed ? "crashed" : "finished";
    out["report"] = r.end.report;
    std::printf("%s\n", out.dump().c_str());
    return 0;
}
