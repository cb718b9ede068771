#pragma once

#include <cstdint>

namespace wg {

// The runtime's time: one global time scale, a fixed step for physics and
// ticks, and the frame's scaled and unscaled deltas.
struct Clock {
    double gameTime = 0.0;  // scaled seconds since start
    double realTime = 0.0;  // unscaled seconds since start
    uint64_t frameCount = 0;
    uint64_t stepCount = 0;
    float timeScale = 1.0f;
    float deltaTime = 0.0f;  // the fixed step inside a step, else the scaled frame time
    float frameDeltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    int maxStepsPerFrame = 8;
    double accumulator = 0.0;
    bool inFixedStep = false;
};

}  // namespace wg
