// A weapon swing: a swish with a falling whistle.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> Attack() {
    Synth::Buffer b(0.2f);
    b.Noise(0, 0.18f, 0.9f, 0.35f, 41u, 16.0f);
    b.Tone(0, 0.15f, 900.0f, 400.0f, 0.2f, Wave::Sine, 15.0f);
    return b.Finish(0.45f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("attack", Attack);

}  // namespace

}  // namespace wg
