#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/LevelData.h"

namespace wg {

// One chapter: its levels in order. The position of a level in the list is
// the level number the profile stores as chosen and unlocked.
struct CharterData {
    // The id the scene values refer to the chapter by.
    std::string id;
    std::int32_t sceneIndex = 0;
    std::vector<LevelData> levelData;
};

}  // namespace wg
