// The hero gains a level: a climbing fanfare with a lifting tail.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> LevelUp() {
    Synth::Buffer b(1.0f);
    const float notes[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i)
        b.Tone(0.09f * i, 0.5f, Midi(notes[i]), Midi(notes[i]), 0.5f, Wave::Square, 4.0f);
    b.Tone(0.45f, 0.5f, Midi(84), Midi(88), 0.3f, Wave::Sine, 3.0f);
    return b.Finish(0.75f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("level_up", LevelUp);

}  // namespace

}  // namespace wg
