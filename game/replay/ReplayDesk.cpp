#include "game/replay/ReplayDesk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "game/replay/MatchTape.h"
#include "game/replay/ReplayFile.h"

namespace wg {

ReplayDesk& ReplayDesk::Of(Runtime& runtime) {
    return runtime.system<ReplayDesk>();
}

glm::vec2 ReplayDesk::ReadStick(glm::vec2 raw) {
    const glm::vec2 snapped = ReplayStick::Snap(raw);
    MatchTape* tape = _tape.get();
    return tape ? tape->StickRead(snapped) : snapped;
}

void ReplayDesk::WatchCurrentMatch() {
    MatchTape* tape = _tape.get();
    if (!tape) return;
    const bool replaying = tape->playing();
    // A replay watched is not watched again from inside itself; its match still ends
    // here, where the recorded one did.
    tape->Finish();
    if (replaying || !lastSaved || lastSaved->path.empty()) return;
    watchRequest = lastSaved->path;
    _runtime.RequestQuit();
}

std::int16_t ReplayStick::ToUnits(float axis) {
    if (!(axis == axis)) return 0;  // NaN reads as centred
    const float clamped = std::clamp(axis, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * static_cast<float>(kStickUnits)));
}

float ReplayStick::FromUnits(std::int16_t units) {
    return static_cast<float>(units) / static_cast<float>(kStickUnits);
}

glm::vec2 ReplayStick::Snap(glm::vec2 raw) {
    return {FromUnits(ToUnits(raw.x)), FromUnits(ToUnits(raw.y))};
}

}  // namespace wg
