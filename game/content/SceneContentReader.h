#pragma once

#include "game/content/ContentRegistry.h"
#include "game/content/JsonNode.h"

namespace wg {

// Reads the designers' scene values, one file per battle scene (record kind
// "battleScene", by scene name).
class SceneContentReader {
public:
    static void ReadBattleScene(const JsonNode& document, ContentRegistry& registry);
    // The battle scenes take build indices 1, 2, ... with none missing or repeated.
    static void CheckBuildIndices(const ContentRegistry& registry);
};

}  // namespace wg
