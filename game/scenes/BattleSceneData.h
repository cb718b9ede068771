#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/core/CharterData.h"
#include "game/core/EnemySO.h"

namespace wg {

// The values a designer sets on one battle scene: which chapter it plays,
// where the hero and the enemies appear, and the spawner's starting values.
struct BattleSceneData {
    std::string name;
    int buildIndex = 0;
    std::shared_ptr<const CharterData> charterData;
    // The level and chapter a scene plays when its name is not one of the
    // two that select a chapter from the profile.
    int level = 0;
    int charter = 0;
    std::vector<glm::vec3> heroSpawnPoints;
    // Offsets from the hero: the spawn points travel with him over the field.
    std::vector<glm::vec3> enemySpawnPoints;
    float spawnerPause = 0.0f;
    // Boss types by boss wave: the first, the one at wave index 4, the one
    // at wave index 6. A shorter list repeats its last type.
    std::vector<std::shared_ptr<const EnemySO>> bosses;
    // Where each value came from, for messages about rules across files.
    std::string file;
};

}  // namespace wg
