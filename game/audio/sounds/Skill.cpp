// A hero skill fires: a rising sweep over a rush of noise.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Skill() {
    Synth::Buffer b(0.7f);
    b.Tone(0, 0.6f, 150.0f, 900.0f, 0.5f, Wave::Saw, 3.0f);
    b.Noise(0, 0.6f, 0.4f, 0.3f, 31u, 4.0f);
    return b.Finish(0.7f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("skill", Skill);

}  // namespace

}  // namespace wg
