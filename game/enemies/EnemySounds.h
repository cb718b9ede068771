#pragma once

#include "engine/core/Event.h"

namespace wg {

// The sound an enemy asks for on every counted hit. The audio manager
// listens and plays it; without one (tests, a muted run) nothing is heard.
class EnemySounds {
public:
    static inline Event<> getHit;
    static void PlayGetHit() { getHit.Invoke(); }
};

}  // namespace wg
