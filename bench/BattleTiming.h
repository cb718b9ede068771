#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/HeadlessRunner.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Ticker.h"

namespace wg::bench {

// Seconds per battle frame and per physics step alone, measured in alternating
// rounds so a busy moment of the machine falls on both alike, keeping the
// fastest round of each. The physics rounds still run the tick between steps,
// untimed, so the crowd presses (and the weapons turn) as they do in battle.
inline std::pair<double, double> InterleavedBattleAndPhysics(HeadlessRunner& runner, float step, int rounds,
                                                             int steps) {
    PhysicsWorld& physics = runner.runtime().system<PhysicsWorld>();
    double battle = 1e9, alone = 1e9;
    using Clock = std::chrono::steady_clock;
    for (int r = 0; r < rounds; ++r) {
        auto start = Clock::now();
        runner.Frames(steps);
        battle = std::min(battle, std::chrono::duration<double>(Clock::now() - start).count() / steps);

        double spent = 0.0;
        for (int i = 0; i < steps; ++i) {
            Ticker::Dispatch();
            start = Clock::now();
            physics.Step(step);
            spent += std::chrono::duration<double>(Clock::now() - start).count();
        }
        alone = std::min(alone, spent / steps);
    }
    return {battle, alone};
}

}  // namespace wg::bench
