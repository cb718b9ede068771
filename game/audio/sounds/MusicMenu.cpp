// The menu music: a calm loop without drums.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> MusicMenu() {
    return Synth::Loop(96, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, Wave::Sine, false, 0.25f)
        .Finish(0.45f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("music_menu", MusicMenu, SoundUse::Music);

}  // namespace

}  // namespace wg
