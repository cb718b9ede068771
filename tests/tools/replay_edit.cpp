// Changes one input sample of a replay: the first stick reading at or after a tick is
// pushed to the other end of the stick's throw. Prints the tick it changed.
//
//   replay_edit <replay> <edited replay> <tick>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "game/replay/ReplayFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: replay_edit <replay> <edited replay> <tick>\n");
        return 2;
    }
    const wg::ReadResult read = wg::AtomicFile::Read(argv[1]);
    if (!read) {
        std::fprintf(stderr, "replay_edit: cannot read %s\n", argv[1]);
        return 1;
    }
    wg::ReplayReadResult loaded = wg::ReadReplay(*read.text);
    if (!loaded.replay) {
        std::fprintf(stderr, "replay_edit: %s\n", loaded.error.c_str());
        return 1;
    }
    const unsigned long long from = std::strtoull(argv[3], nullptr, 10);
    unsigned long long tick = 0;
    for (wg::ReplayFrame& frame : loaded.replay->frames)
        for (wg::ReplayStep& step : frame.steps) {
            if (tick >= from && step.readStick) {
                step.x = step.x > 0 ? -wg::kStickUnits : wg::kStickUnits;
                std::ofstream(argv[2], std::ios::binary) << wg::EncodeReplay(*loaded.replay);
                std::printf("%llu\n", tick);
                return 0;
            }
            ++tick;
        }
    std::fprintf(stderr, "replay_edit: no stick reading at or after tick %llu\n", from);
    return 1;
}
