#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace wg {

enum class Sound {
    Hit,            // the hero is hurt
    EnemyHit,
    Pickup,         // a gem or a coin
    SpecialPickup,  // a chest, a magnet, a potion
    LevelUp,
    Step,
    Skill,
    Attack,
    ButtonTap,
    Star,
    WinJingle,
    MusicMenu,      // the music loops seamlessly
    MusicBattle,
    MusicBoss,
    MusicLose,
    Count
};

// Every sound of the game, synthesized in code on first use and then shared.
namespace SynthClips {

inline constexpr int kSampleRate = 22050;

AudioClipRef Get(Sound sound);
// The sound of that name ("attack", "music_boss", as Name gives), or null: content names
// clips this way.
AudioClipRef Find(std::string_view name);
bool IsMusic(Sound sound);
const char* Name(Sound sound);

}  // namespace SynthClips

}  // namespace wg
