#include "engine/core/HeadlessRunner.h"

#include <cmath>

namespace wg {

HeadlessRunner::HeadlessRunner(uint64_t seed, float frameTime) : runtime_(seed), frameTime_(frameTime) {}

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Frame(frameTime_);
}

void HeadlessRunner::RealSeconds(float seconds) {
    Frames(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
}

bool HeadlessRunner::GameSeconds(float seconds, int maxFrames) {
    double target = runtime_.clock().gameTime + seconds - 1e-6;
    for (int i = 0; i < maxFrames; ++i) {
        if (runtime_.clock().gameTime >= target) return true;
        runtime_.Frame(frameTime_);
    }
    return runtime_.clock().gameTime >= target;
}

bool HeadlessRunner::Until(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        runtime_.Frame(frameTime_);
    }
    return condition();
}

}  // namespace wg
