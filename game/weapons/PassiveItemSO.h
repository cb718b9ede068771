#pragma once

#include <string>
#include <vector>

#include "game/weapons/PassiveChar.h"

namespace wg {

// A passive item's table: row i is what level i + 1 adds.
struct PassiveItemSO {
    std::string id;
    std::vector<PassiveChar> passiveItemData;
};

}  // namespace wg
