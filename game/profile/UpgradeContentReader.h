#pragma once

#include <memory>

#include "game/content/GameContent.h"
#include "game/content/JsonNode.h"
#include "game/profile/HeroData.h"
#include "game/profile/UpgradePerLevel.h"

namespace wg {

// Reads the designers' upgrade records: the stats' base values ("heroData" of
// content/heroes.json) and the per-level increments from content/upgrades.json.
// Each is one record, kind "heroData" / "upgradePerLevel", id "default".
class UpgradeContentReader {
public:
    static constexpr const char* kId = "default";

    // A document holding only "heroData".
    static void ReadHeroData(const JsonNode& document, ContentRegistry& registry);
    // The "heroData" object itself, where another reader holds it beside its own records.
    static void ReadBaseStats(const JsonNode& node, ContentRegistry& registry);
    static void ReadUpgradePerLevel(const JsonNode& document, ContentRegistry& registry);

    static std::shared_ptr<const HeroData> FindHeroData(const GameContent& content);
    static std::shared_ptr<const UpgradePerLevel> FindUpgradePerLevel(const GameContent& content);
};

}  // namespace wg
