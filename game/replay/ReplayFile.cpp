/*
 * Works on a replay held whole in memory: counts its steps, hashes a checkpoint's parts and turns
 * the replay into file bytes. EncodeReplay drives a ReplayWriter in the order a match would, frame
 * by frame, and slots the separately kept checkpoints in before the step whose tick they bear.
 */
#include "game/replay/ReplayFile.h"

#include "game/replay/ReplayBytes.h"

namespace wg {

std::uint64_t ReplayCheckpoint::total() const {
    StateHash hash;
    for (std::uint64_t part : parts) hash.Add(part);
    return hash.value();
}

std::uint64_t Replay::ticks() const {
    std::uint64_t n = 0;
    for (const ReplayFrame& frame : frames) n += frame.steps.size();
    return n;
}

std::string EncodeReplay(const Replay& replay) {
    ReplayWriter writer(replay.header);
    std::size_t next = 0;  // the next checkpoint to write
    std::uint64_t tick = 0;
    // The list is walked once, so it must be in tick order. At most one goes out per tick: of
    // ticks 0, 250, 250 the last is passed over at tick 251.
    auto checkpointAt = [&](std::uint64_t at) {
        while (next < replay.checkpoints.size() && replay.checkpoints[next].tick < at) ++next;
        if (next < replay.checkpoints.size() && replay.checkpoints[next].tick == at)
            writer.Checkpoint(replay.checkpoints[next++]);
    };
    for (std::size_t f = 0; f < replay.frames.size(); ++f) {
        const ReplayFrame& frame = replay.frames[f];
        writer.Frame(frame.dt);
        for (const ReplayAction& action : frame.before) writer.Action(TapePhase::Input, action);
        for (const ReplayStep& step : frame.steps) {
            checkpointAt(tick);
            writer.Step(step.readStick, step.x, step.y);
            for (const ReplayAction& action : step.actions) writer.Action(TapePhase::Step, action);
            ++tick;
        }
        // A replay cut short by a crash may end with the checkpoint of a step it never closed.
        if (f + 1 == replay.frames.size()) checkpointAt(tick);
        for (const ReplayAction& action : frame.after) writer.Action(TapePhase::Frame, action);
    }
    return writer.Finish(replay.end);
}

}  // namespace wg
