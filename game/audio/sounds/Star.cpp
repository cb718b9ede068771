// A star appears on the wave track: a bell-like ping.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> Star() {
    Synth::Buffer b(0.5f);
    b.Tone(0, 0.45f, Midi(88), Midi(88), 0.5f, Wave::Sine, 6.0f);
    b.Tone(0, 0.45f, Midi(95), Midi(95), 0.25f, Wave::Sine, 8.0f);
    return b.Finish(0.6f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("star", Star);

}  // namespace

}  // namespace wg
