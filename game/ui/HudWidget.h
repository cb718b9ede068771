#pragma once

#include "engine/core/Component.h"

namespace wg {

// Marks one widget of the match's interface (a bar, a counter, a button, the stick at
// rest): while shown, no two of them may overlap and none may leave the screen. The
// layout checks of the tests read them through HudReport.
class HudWidget : public Component {};

}  // namespace wg
