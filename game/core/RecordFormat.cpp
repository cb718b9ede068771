/*
 * Small float, hash and text helpers from which the records build their value semantics.
 */
#include "game/core/RecordFormat.h"

#include <cmath>
#include <cstdio>

namespace wg::RecordFormat {

bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void Combine(std::size_t& seed, std::size_t value) {
    // The shifts of the old seed make the result depend on order, so fields must be combined in
    // one fixed sequence.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t HashFloat(float value) {
    // Equal values must hash alike: every NaN is one value, and -0 is 0.
    if (std::isnan(value)) return 0x7fc00000u;
    if (value == 0.0f) return 0;
    return std::hash<float>{}(value);
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Larger numbers turn to exponent form: 12345678 gives 1.234568e+07.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

}  // namespace wg::RecordFormat
