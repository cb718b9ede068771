// The hero is hurt: a thud under a falling buzz.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Hit() {
    Synth::Buffer b(0.3f);
    b.Noise(0, 0.25f, 0.8f, 0.15f, 11u, 14.0f);
    b.Tone(0, 0.25f, 220.0f, 90.0f, 0.7f, Wave::Square, 10.0f);
    return b.Finish(0.8f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("hit", Hit);

}  // namespace

}  // namespace wg
