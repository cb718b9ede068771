// An experience gem taken: two quick high notes.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> Pickup() {
    Synth::Buffer b(0.16f);
    b.Tone(0, 0.07f, Midi(84), Midi(84), 0.6f, Wave::Sine, 8.0f);
    b.Tone(0.06f, 0.1f, Midi(91), Midi(91), 0.6f, Wave::Sine, 12.0f);
    return b.Finish(0.5f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("pickup", Pickup);

}  // namespace

}  // namespace wg
