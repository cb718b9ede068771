// A footstep: a soft, dull tap.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

std::vector<float> Step() {
    Synth::Buffer b(0.08f);
    b.Noise(0, 0.07f, 0.7f, 0.08f, 5u, 45.0f);
    return b.Finish(0.3f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("step", Step);

}  // namespace

}  // namespace wg
