// A button tap: a short click.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> ButtonTap() {
    Synth::Buffer b(0.06f);
    b.Tone(0, 0.05f, 1200.0f, 900.0f, 0.6f, Wave::Sine, 40.0f);
    return b.Finish(0.45f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("button_tap", ButtonTap);

}  // namespace

}  // namespace wg
