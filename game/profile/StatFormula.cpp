#include "game/profile/StatFormula.h"

namespace wg {

float StatFormula::Compute(float base, float perLevel, float level, float basicModifier) {
    if (level == 0.0f) return base;
    if (level == 1.0f) return basicModifier * base;
    // One rounding per step; volatile keeps a compiler from fusing a
    // multiply and an add, which would round once and change the result.
    volatile float value = level - 1.0f;
    value = value * perLevel;
    value = value + basicModifier;
    value = value * base;
    return value;
}

float StatFormula::Added(float base, float perLevel, float level) {
    if (!(level >= 1.0f)) return base;
    volatile float added = level * perLevel;
    return base + added;
}

}  // namespace wg
