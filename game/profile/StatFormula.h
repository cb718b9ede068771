#pragma once

#include "game/profile/UpgradePerLevel.h"

namespace wg {

// How an upgraded stat is computed, in 32-bit floats. The stats that grow by a
// share of their base: level 0 gives the base b, level 1 gives m × b, any other
// level L gives ((L − 1) × p + m) × b, evaluated in exactly that order; with
// m = 1 + p every level adds p × b. The stats whose upgrade adds an amount
// (health, regeneration): b + L × p, whatever b is.
class StatFormula {
public:
    static float Compute(float base, float perLevel, float level, float basicModifier);
    // b + L × p; a level below 1 (none bought, or an edited file) leaves the base.
    static float Added(float base, float perLevel, float level);

    // Writes the formula's result into `stat`, with m from `upgrades`.
    static void Apply(float& stat, float base, float perLevel, float level, const UpgradePerLevel& upgrades) {
        stat = Compute(base, perLevel, level, upgrades.basicModifier);
    }
};

}  // namespace wg
