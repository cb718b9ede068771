#pragma once

#include "engine/core/Event.h"

namespace wg::seam {

// Stands in for the boss until it is on main: its static defeat event.
struct BossController {
    static inline Event<> defeatBoss;
};

}  // namespace wg::seam
