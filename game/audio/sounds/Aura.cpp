// The aura pulses: a low, wavering hum.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Aura() {
    Synth::Buffer b(0.5f);
    b.Tone(0, 0.45f, 130.0f, 110.0f, 0.5f, Wave::Triangle, 5.0f);
    b.Tone(0, 0.45f, 196.0f, 174.0f, 0.3f, Wave::Sine, 5.0f);
    b.Noise(0, 0.3f, 0.2f, 0.05f, 23u, 9.0f);
    return b.Finish(0.55f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("aura", Aura);

}  // namespace

}  // namespace wg
