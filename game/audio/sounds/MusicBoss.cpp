// The boss music: a faster, darker loop with drums.
#include "engine/audio/Synth.h"
#include "game/audio/SoundRegistry.h"

namespace wg {

namespace {

using Synth::Wave;

std::vector<float> MusicBoss() {
    return Synth::Loop(150, {{52, 55, 59}, {53, 56, 60}, {52, 55, 59}, {50, 53, 57}}, Wave::Saw, true, 0.2f)
        .Finish(0.55f);
}

[[maybe_unused]] const bool kRegistered = SoundRegistry::Add("music_boss", MusicBoss, SoundUse::Music);

}  // namespace

}  // namespace wg
