/*
 * Steps the game in the window frame by frame, with scripted input, screens and pictures tied to
 * frame numbers. A run with nothing scripted goes straight to the platform's own loop. Otherwise
 * each pass pushes that frame's input first, then opens screens, sets drawing, and steps the
 * runtime once, so a frame sees the input meant for it. Pictures come from the same stepping, and
 * the HUD report is written after the last step.
 */
#ifdef WAVEGUARD_HAS_PLATFORM

#include "app/WindowedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/core/Runtime.h"
#include "game/autoplay/DevShortcuts.h"
#include "game/ui/HudReport.h"
#include "platform/sdl/SdlPlatform.h"

namespace wg {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Frame 1 starts at time zero, hence the + 1: 0.5 s rounds to 30 steps and gives frame 31.
int FrameAt(float seconds) {
    return static_cast<int>(std::lround(seconds / kFrameSeconds)) + 1;
}

// The request is met by the next frame, so this steps the game once itself, and the error can be
// read only afterwards.
bool TakeShot(Runtime& runtime, SdlPlatform& platform, const std::string& path) {
    platform.RequestScreenshot(path);
    runtime.Frame(kFrameSeconds);
    if (platform.lastScreenshotError().empty()) return true;
    std::fprintf(stderr, "waveguard: screenshot %s: %s\n", path.c_str(),
                 platform.lastScreenshotError().c_str());
    return false;
}

bool WriteHudRects(Runtime& runtime, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << HudReport::Json(runtime) << '\n';
    // A stream that failed to open stays failed, so this one check covers opening, writing and
    // flushing.
    if (out.flush()) return true;
    std::fprintf(stderr, "waveguard: --hud-rects %s: cannot write the file\n", path.c_str());
    return false;
}

void InjectDrag(SdlPlatform& platform, const InjectedDrag& drag, int frame) {
    if (frame < drag.first || frame > drag.last + 1) return;
    // With first 10 and last 20, frame 10 presses at the start, 15 is halfway, 20 reaches the end
    // and 21 releases there, held by the min. The span is the divisor, so last must be greater
    // than first.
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
        options.screenshot.empty() && options.open.empty()) {
        SdlPlatform::Run(runtime, 0);
        return 0;
    }
    // Without --frames a scripted run (a screen opened at a moment) goes on until closed.
    const int frames = options.frames > 0 ? options.frames : (options.open.empty() ? 1 : -1);
    const int firstDrawn = options.fastForward > 0.0f ? FrameAt(options.fastForward) : 1;
    int frame = 1;
    for (; (frames < 0 || frame <= frames) && !runtime.quitRequested(); ++frame) {
        // Clicks that name a screen wait for that screen and are not tied to a frame here.
        for (const InjectedClick& click : options.clicks)
            if (click.screen.empty() && click.frame == frame) platform.InjectClick({click.x, click.y});
        for (const InjectedKey& key : options.keys)
            if (key.frame == frame) platform.InjectKey(key.key);
        for (const InjectedDrag& drag : options.drags) InjectDrag(platform, drag, frame);
        for (const ScreenToOpen& open : options.open)
            if (FrameAt(open.at) == frame) {
                std::string why;
                if (!DevShortcuts::Open(runtime, open.name, &why)) {
                    std::fprintf(stderr, "waveguard: --open %s@%g: %s\n", open.name.c_str(), open.at,
                                 why.c_str());
                    return 1;
                }
            }
        platform.SetDrawing(frame >= firstDrawn);
        // An open-ended run has frames at -1, so no frame counts as its last.
        const bool last = frame == frames;
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0 && frame >= firstDrawn)
            platform.RequestScreenshot(NumberedShot(options.screenshot, frame));
        // TakeShot steps the runtime, so the plain step belongs in the else; doing both would run
        // the last frame twice.
        if (last && !options.screenshot.empty()) {
            if (!TakeShot(runtime, platform, options.screenshot)) return 1;
        } else {
            runtime.Frame(kFrameSeconds);
        }
    }
    // The game ended itself before the last frame (an autoplayed run that is done): the
    // picture is of the frame it ended on.
    if (runtime.quitRequested() && frame <= frames && !options.screenshot.empty()) {
        // The game may have quit while fast-forwarding with drawing off.
        platform.SetDrawing(true);
        if (!TakeShot(runtime, platform, options.screenshot)) return 1;
    }
    if (!options.hudRects.empty() && !WriteHudRects(runtime, options.hudRects)) return 1;
    return 0;
}

}  // namespace wg

#endif
