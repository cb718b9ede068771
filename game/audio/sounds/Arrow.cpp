// A bolt leaves the bow: a twang and a short hiss.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Arrow() {
    Synth::Buffer b(0.3f);
    b.Tone(0, 0.15f, 320.0f, 260.0f, 0.5f, Wave::Triangle, 14.0f);
    b.Noise(0.02f, 0.2f, 0.5f, 0.7f, 61u, 12.0f);
    return b.Finish(0.5f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("arrow", Arrow);

}  // namespace

}  // namespace wg
