// An enemy is hit: a short, bright knock.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> EnemyHit() {
    Synth::Buffer b(0.12f);
    b.Noise(0, 0.1f, 0.8f, 0.5f, 23u, 30.0f);
    b.Tone(0, 0.1f, 600.0f, 300.0f, 0.4f, Wave::Triangle, 25.0f);
    return b.Finish(0.55f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("enemy_hit", EnemyHit);

}  // namespace

}  // namespace wg
