// A coin, gem or potion bonus taken: a rising arpeggio.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> SpecialPickup() {
    Synth::Buffer b(0.6f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        b.Tone(0.08f * i, 0.3f, Midi(notes[i]), Midi(notes[i]), 0.5f, Wave::Triangle, 5.0f);
    return b.Finish(0.7f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("special_pickup", SpecialPickup);

}  // namespace

}  // namespace wg
