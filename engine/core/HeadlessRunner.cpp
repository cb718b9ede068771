/*
 * Advances the owned runtime in fixed steps, by a frame count, a time span or a condition.
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

namespace wg {

HeadlessRunner::HeadlessRunner(uint64_t seed, float frameTime) : _runtime(seed), _frameTime(frameTime) {}

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) _runtime.Frame(_frameTime);
}

void HeadlessRunner::RealSeconds(float seconds) {
    // Rounds up to whole frames. The 1e-4 absorbs float error, so a quotient a hair above 3 gives
    // 3 frames, not 4.
    Frames(static_cast<int>(std::ceil(seconds / _frameTime - 1e-4f)));
}

bool HeadlessRunner::GameSeconds(float seconds, int maxFrames) {
    double target = _runtime.clock().gameTime + seconds - 1e-6;
    for (int i = 0; i < maxFrames; ++i) {
        if (_runtime.clock().gameTime >= target) return true;
        _runtime.Frame(_frameTime);
    }
    return _runtime.clock().gameTime >= target;
}

bool HeadlessRunner::Until(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        _runtime.Frame(_frameTime);
    }
    // Tested once more, so a condition met by the last frame still counts.
    return condition();
}

}  // namespace wg
