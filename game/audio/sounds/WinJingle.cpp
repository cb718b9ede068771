// A wave won: a short fanfare ending on a held chord.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> WinJingle() {
    Synth::Buffer b(2.0f);
    const float notes[] = {72, 76, 79, 84, 79, 84};
    const float at[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.75f, 0.9f};
    for (int i = 0; i < 6; ++i)
        b.Tone(at[i], i == 5 ? 1.0f : 0.3f, Midi(notes[i]), Midi(notes[i]), 0.5f, Wave::Square,
               i == 5 ? 2.0f : 5.0f);
    b.Tone(0.9f, 1.0f, Midi(60), Midi(60), 0.4f, Wave::Triangle, 2.0f);
    return b.Finish(0.8f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("win_jingle", WinJingle);

}  // namespace

}  // namespace wg
