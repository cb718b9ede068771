#pragma once

#include <string>
#include <vector>

#include "game/weapons/ActiveChar.h"

namespace wg {

// A weapon kind's level table: row i belongs to level i + 1.
struct ActiveItemSO {
    std::string id;
    std::vector<ActiveChar> activeItemData;
};

}  // namespace wg
