#pragma once

#include <functional>

#include "engine/core/Platform.h"

namespace wg {

// The platform of a runtime that plays a replay: no live input reaches the match. Each
// frame it lets the program see to its own controls (a viewer's pause and speed keys),
// then the replay's tape makes the frame's recorded presses, at the moment the platform's
// events would have come; it draws through the platform it wraps (the window, which
// must outlive it), when drawing is on.
class PlaybackPlatform : public Platform {
public:
    explicit PlaybackPlatform(Platform* window = nullptr) : _window(window) {}

    std::function<void(Runtime&)> controls;
    bool draw = true;

    Platform* window() const { return _window; }

    void PollEvents(Runtime& runtime) override;
    void Render(Runtime& runtime) override;

private:
    Platform* _window;
};

}  // namespace wg
