#pragma once

#include "engine/core/Event.h"

namespace wg {

enum class HeroSound { Step, GetHit, TakeXP, LevelUp, TakeSpecial, StartBattle };

// The sounds the hero asks for. The audio manager listens and plays them;
// without one (tests, a muted run) nothing is heard.
class HeroSounds {
public:
    static inline Event<HeroSound> played;
    static void Play(HeroSound sound) { played.Invoke(sound); }
};

}  // namespace wg
