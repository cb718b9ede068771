// The battle music: a driving loop with drums.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> MusicBattle() {
    return Synth::Loop(128, {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}, Wave::Square, true,
                       0.18f)
        .Finish(0.5f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("music_battle", MusicBattle, SoundUse::Music);

}  // namespace

}  // namespace wg
