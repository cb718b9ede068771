#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"

namespace wg {

// Drives a runtime without a window: fixed frame time, so a seed and an
// input script replay exactly. Used by tests, tools and the headless game.
class HeadlessRunner {
public:
    explicit HeadlessRunner(uint64_t seed = 1, float frameTime = 1.0f / 60.0f);

    Runtime& runtime() { return _runtime; }
    float frameTime() const { return _frameTime; }

    void Load(int sceneIndex) { _runtime.LoadScene(sceneIndex); }
    void Load(std::string_view sceneName) { _runtime.LoadScene(sceneName); }

    void Frames(int count);
    // Frames spanning this many seconds of real (unscaled) time.
    void RealSeconds(float seconds);
    // Frames until this much game time has passed, or maxFrames have run
    // (a time scale of 0 would otherwise never get there). Returns whether
    // the game time was reached.
    bool GameSeconds(float seconds, int maxFrames = 1000000);
    // Frames until the condition holds or maxFrames have run.
    bool Until(const std::function<bool()>& condition, int maxFrames = 1000000);

    template <class T>
    T* Find(bool includeInactive = false) const {
        return _runtime.FindObjectOfType<T>(includeInactive);
    }

private:
    Runtime _runtime;
    float _frameTime;
};

}  // namespace wg
