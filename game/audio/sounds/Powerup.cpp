// A passive item taken: a short sparkling rise.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> Powerup() {
    Synth::Buffer b(0.6f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        b.Tone(0.06f * i, 0.3f, Midi(notes[i]), Midi(notes[i]), 0.35f, Wave::Triangle, 6.0f);
    // Enters at 0.24 s, one 0.06 s step after the fourth note's start at 0.18 s, and ends at 0.59
    // s, just inside the 0.6 s buffer.
    b.Tone(0.24f, 0.35f, Midi(91), Midi(96), 0.15f, Wave::Sine, 5.0f);
    return b.Finish(0.6f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("powerup", Powerup);

}  // namespace

}  // namespace wg
