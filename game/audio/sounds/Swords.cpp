// Orbiting swords: a bright ring of steel.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> Swords() {
    Synth::Buffer b(0.5f);
    b.Tone(0, 0.45f, Midi(88), Midi(88), 0.4f, Wave::Sine, 6.0f);
    b.Tone(0, 0.35f, Midi(95), Midi(95), 0.2f, Wave::Sine, 8.0f);
    b.Noise(0, 0.06f, 0.4f, 0.9f, 53u, 30.0f);
    return b.Finish(0.5f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("swords", Swords);

}  // namespace

}  // namespace wg
