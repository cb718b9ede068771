#ifdef WAVEGUARD_HAS_PLATFORM

#include "app/WindowedRun.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "platform/sdl/SdlPlatform.h"

namespace wg {

namespace {

void InjectDrag(SdlPlatform& platform, const InjectedDrag& drag, int frame) {
    if (frame < drag.first || frame > drag.last + 1) return;
    const float t = static_cast<float>(std::min(frame, drag.last) - drag.first) /
                    static_cast<float>(drag.last - drag.first);
    const glm::vec2 at{drag.fromX + (drag.toX - drag.fromX) * t, drag.fromY + (drag.toY - drag.fromY) * t};
    platform.InjectTouch(frame == drag.first ? SdlPlatform::Touch::Down
                         : frame > drag.last ? SdlPlatform::Touch::Up
                                             : SdlPlatform::Touch::Move,
                         at);
}

}  // namespace

int RunWindowed(Runtime& runtime, SdlPlatform& platform, const AppOptions& options) {
    if (options.frames <= 0 && options.clicks.empty() && options.keys.empty() && options.drags.empty() &&
        options.screenshot.empty()) {
        SdlPlatform::Run(runtime, 0);
        return 0;
    }
    const int frames = options.frames > 0 ? options.frames : 1;
    int frame = 1;
    for (; frame <= frames && !runtime.quitRequested(); ++frame) {
        for (const InjectedClick& click : options.clicks)
            if (click.screen.empty() && click.frame == frame) platform.InjectClick({click.x, click.y});
        for (const InjectedKey& key : options.keys)
            if (key.frame == frame) platform.InjectKey(key.key);
        for (const InjectedDrag& drag : options.drags) InjectDrag(platform, drag, frame);
        const bool last = frame == frames;
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0)
            platform.RequestScreenshot(NumberedShot(options.screenshot, frame));
        if (last && !options.screenshot.empty()) platform.RequestScreenshot(options.screenshot);
        runtime.Frame(1.0f / 60.0f);
        if (last && !options.screenshot.empty() && !platform.lastScreenshotError().empty()) {
            std::fprintf(stderr, "waveguard: screenshot %s: %s\n", options.screenshot.c_str(),
                         platform.lastScreenshotError().c_str());
            return 1;
        }
    }
    // The game ended itself before the last frame (an autoplayed run that is done): the
    // picture is of the frame it ended on.
    if (runtime.quitRequested() && frame <= frames && !options.screenshot.empty()) {
        platform.RequestScreenshot(options.screenshot);
        runtime.Frame(1.0f / 60.0f);
        if (!platform.lastScreenshotError().empty()) {
            std::fprintf(stderr, "waveguard: screenshot %s: %s\n", options.screenshot.c_str(),
                         platform.lastScreenshotError().c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace wg

#endif
