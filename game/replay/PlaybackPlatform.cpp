/*
 * Runs the program's own controls before the tape begins its frame, and draws only when enabled
 * and given a window.
 */
#include "game/replay/PlaybackPlatform.h"

#include "game/replay/MatchTape.h"
#include "game/replay/ReplayDesk.h"

namespace wg {

void PlaybackPlatform::PollEvents(Runtime& runtime) {
    if (controls) controls(runtime);
    if (MatchTape* tape = ReplayDesk::Of(runtime).tape()) tape->BeginFrame();
}

void PlaybackPlatform::Render(Runtime& runtime) {
    if (draw && _window) _window->Render(runtime);
}

}  // namespace wg
