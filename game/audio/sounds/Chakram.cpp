// A chakram is thrown: a rising whoosh with a ringing edge.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Chakram() {
    Synth::Buffer b(0.4f);
    b.Noise(0, 0.35f, 0.7f, 0.45f, 83u, 6.0f);
    b.Tone(0, 0.3f, 700.0f, 1300.0f, 0.2f, Wave::Sine, 7.0f);
    return b.Finish(0.5f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("chakram", Chakram);

}  // namespace

}  // namespace wg
