// The lose tune: a slow, sad loop.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> MusicLose() {
    return Synth::Loop(70, {{57, 60, 64}, {53, 56, 60}}, Wave::Triangle, false, 0.25f).Finish(0.4f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("music_lose", MusicLose, SoundUse::Music);

}  // namespace

}  // namespace wg
