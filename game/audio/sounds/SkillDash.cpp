// The assassin's dash: a quick airy whoosh that rises and a bright ping on top.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Midi;
using Synth::Wave;

std::vector<float> SkillDash() {
    Synth::Buffer b(0.55f);
    b.Noise(0, 0.45f, 0.7f, 0.85f, 41u, 7.0f);
    b.Tone(0, 0.35f, 300.0f, 1400.0f, 0.35f, Wave::Sine, 6.0f);
    b.Tone(0.08f, 0.4f, Midi(88), Midi(88), 0.25f, Wave::Triangle, 8.0f);
    return b.Finish(0.7f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("skill_dash", SkillDash);

}  // namespace

}  // namespace wg
