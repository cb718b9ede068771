// Spinning blades: a quick metallic whirr.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Blades() {
    Synth::Buffer b(0.3f);
    // The bursts start at 0, 0.07 and 0.14 s and last 0.08 s, so each runs 0.01 s into the next
    // and leaves no gap.
    for (int i = 0; i < 3; ++i) b.Noise(0.07f * i, 0.08f, 0.6f, 0.8f, 31u + static_cast<unsigned>(i), 20.0f);
    b.Tone(0, 0.25f, 1800.0f, 2200.0f, 0.12f, Wave::Saw, 10.0f);
    return b.Finish(0.5f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("blades", Blades);

}  // namespace

}  // namespace wg
