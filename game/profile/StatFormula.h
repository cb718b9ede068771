#pragma once

#include "game/profile/UpgradePerLevel.h"

namespace wg {

// The one formula by which an upgraded stat is computed, in 32-bit floats:
// level 0 gives the base b, level 1 gives m × b, any other level L gives
// ((L − 1) × p + m) × b, evaluated in exactly that order.
class StatFormula {
public:
    static float Compute(float base, float perLevel, float level, float basicModifier);

    // Writes the formula's result into `stat`, with m from `upgrades`.
    static void Apply(float& stat, float base, float perLevel, float level, const UpgradePerLevel& upgrades) {
        stat = Compute(base, perLevel, level, upgrades.basicModifier);
    }
};

}  // namespace wg
