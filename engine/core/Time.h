/*
 * Static shorthands that look up Runtime::Current() on each call and keep no state of their own,
 * so values follow whichever runtime is current.
 */
#pragma once

#include "engine/core/Runtime.h"

namespace wg {

// Game code's view of the current runtime's clock.
class Time {
public:
    static float deltaTime() { return Runtime::Current().clock().deltaTime; }
    static float unscaledDeltaTime() { return Runtime::Current().clock().unscaledDeltaTime; }
    static float fixedDeltaTime() { return Runtime::Current().clock().fixedDeltaTime; }
    static float timeScale() { return Runtime::Current().clock().timeScale; }
    // Writes to the shared clock, so every reader of it sees the new scale. Negative values become
    // 0: passing -2 stores 0.
    static void SetTimeScale(float scale) {
        Runtime::Current().clock().timeScale = scale < 0.0f ? 0.0f : scale;
    }
    static double time() { return Runtime::Current().clock().gameTime; }
    static double realTime() { return Runtime::Current().clock().realTime; }
    static uint64_t frameCount() { return Runtime::Current().clock().frameCount; }
    static bool inFixedStep() { return Runtime::Current().clock().inFixedStep; }
};

}  // namespace wg
