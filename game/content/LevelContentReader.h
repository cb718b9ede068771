#pragma once

#include <glm/glm.hpp>

#include "game/content/ContentRegistry.h"
#include "game/content/JsonNode.h"

namespace wg {

// Reads the level content: materials, enemy types and chapters with their
// levels and waves. Record kinds in the registry: "material", "enemy",
// "chapter".
class LevelContentReader {
public:
    static void ReadMaterials(const JsonNode& document, ContentRegistry& registry);
    static void ReadEnemies(const JsonNode& document, ContentRegistry& registry);
    static void ReadCharter(const JsonNode& document, ContentRegistry& registry);
    // A colour written as 3 or 4 numbers from 0 to 1 (alpha 1 when left out).
    static glm::vec4 ReadColor(const JsonNode& node);
};

}  // namespace wg
