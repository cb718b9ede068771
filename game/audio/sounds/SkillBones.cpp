// The skeleton's ring of bones: dry rattling clicks over a hollow hum.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> SkillBones() {
    Synth::Buffer b(0.9f);
    b.Tone(0, 0.85f, 110.0f, 82.0f, 0.35f, Wave::Triangle, 2.0f);
    for (int i = 0; i < 7; ++i)
        b.Noise(0.05f + 0.1f * static_cast<float>(i), 0.05f, 0.6f, 0.95f, 60u + static_cast<unsigned>(i),
                40.0f);
    return b.Finish(0.7f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("skill_bones", SkillBones);

}  // namespace

}  // namespace wg
