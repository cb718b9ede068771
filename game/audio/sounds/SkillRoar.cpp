// The barbarian's rage: a low growl that swells, over a heavy drum hit.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> SkillRoar() {
    Synth::Buffer b(0.8f);
    b.Noise(0, 0.2f, 0.9f, 0.1f, 53u, 10.0f);
    b.Tone(0, 0.7f, 70.0f, 110.0f, 0.7f, Wave::Saw, 2.5f);
    b.Tone(0.05f, 0.6f, 140.0f, 95.0f, 0.4f, Wave::Square, 3.0f);
    return b.Finish(0.8f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("skill_roar", SkillRoar);

}  // namespace

}  // namespace wg
