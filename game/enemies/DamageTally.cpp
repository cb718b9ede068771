/*
 * Adds the health a hit took to its source's running total.
 */
#include "game/enemies/DamageTally.h"

#include <algorithm>

namespace wg {

void DamageTally::Count(float damage, float health) {
    // 30 damage on 12 health counts 12; zero or negative values count nothing.
    const double taken = std::clamp(damage, 0.0f, std::max(health, 0.0f));
    if (taken <= 0.0) return;
    const std::string_view source = current.empty() ? std::string_view("other") : current;
    auto found = totals.find(source);
    if (found == totals.end()) found = totals.emplace(std::string(source), 0.0).first;
    found->second += taken;
}

}  // namespace wg
