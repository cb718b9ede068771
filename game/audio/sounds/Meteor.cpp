// An area strike lands: a falling whistle into a deep boom.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Meteor() {
    Synth::Buffer b(0.6f);
    b.Tone(0, 0.2f, 1400.0f, 300.0f, 0.25f, Wave::Sine, 8.0f);
    b.Noise(0.15f, 0.45f, 1.0f, 0.1f, 71u, 7.0f);
    b.Tone(0.15f, 0.4f, 110.0f, 45.0f, 0.8f, Wave::Triangle, 7.0f);
    return b.Finish(0.8f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("meteor", Meteor);

}  // namespace

}  // namespace wg
