#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wg {

// Makes a sound's mono samples at Synth::kSampleRate.
using SoundRecipe = std::vector<float> (*)();

enum class SoundUse { Effect, Music };

// Every sound of the game by name, each with its synthesis recipe. A sound is
// registered from its own file (game/audio/sounds/) by a namespace-scope
// initialiser, so content and code can name it from the start:
//
//     [[maybe_unused]] const bool kRegistered = SoundRegistry::Add("attack", Attack);
//
// A clip is synthesised the first time it is asked for and then shared.
class SoundRegistry {
public:
    static bool Add(std::string_view name, SoundRecipe recipe, SoundUse use = SoundUse::Effect);

    // The clip of that name (its `name` is the registered one), or null.
    static AudioClipRef Get(std::string_view name);
    static bool Has(std::string_view name);
    // Music loops seamlessly; effects are short and end at rest.
    static bool IsMusic(std::string_view name);
    // Every name, in alphabetical order.
    static std::vector<std::string> Names();
};

}  // namespace wg
