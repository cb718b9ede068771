#pragma once

#ifdef WAVEGUARD_HAS_PLATFORM

#include "app/AppOptions.h"

namespace wg {

class Runtime;
class SdlPlatform;

// Frames of the runtime in the real window until it quits or --frames have run; clicks
// and drags are pushed into the window's queue on their frames and the screenshot is taken of the
// last frame. Scripted runs (--frames) step a fixed 1/60 s so they repeat. Returns the
// process exit code.
int RunWindowed(Runtime& runtime, SdlPlatform& platform, const AppOptions& options);

}  // namespace wg

#endif
