#pragma once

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
};

}  // namespace wg
