#include "game/hero/ScriptedStick.h"

#include "engine/core/Time.h"

namespace wg {

// Read on fixed steps, before the tick that moves the hero, so one script
// gives the same walk whatever the frame rate.
void ScriptedStick::OnFixedStep() {
    if (script.empty()) return;
    for (const Key& key : script) {
        if (key.time > _clock) break;
        Set(key.horizontal, key.vertical);
    }
    _clock += Time::deltaTime();
}

}  // namespace wg
