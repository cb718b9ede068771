// The wizard's blast: a crackling boom with a shimmering fall after it.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> SkillBlast() {
    Synth::Buffer b(0.9f);
    b.Noise(0, 0.5f, 1.0f, 0.35f, 77u, 6.0f);
    b.Tone(0, 0.4f, 160.0f, 40.0f, 0.8f, Wave::Sine, 5.0f);
    b.Tone(0.05f, 0.8f, 1800.0f, 600.0f, 0.2f, Wave::Square, 4.0f);
    return b.Finish(0.85f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("skill_blast", SkillBlast);

}  // namespace

}  // namespace wg
