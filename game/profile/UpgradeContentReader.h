#pragma once

#include <memory>

#include "game/content/GameContent.h"
#include "game/content/JsonNode.h"
#include "game/profile/HeroData.h"
#include "game/profile/UpgradePerLevel.h"

namespace wg {

// Reads the designers' upgrade records: the stats' base values from
// content/heroes.json and the per-level increments from content/upgrades.json.
// Each is one record, kind "heroData" / "upgradePerLevel", id "default".
class UpgradeContentReader {
public:
    static constexpr const char* kId = "default";

    static void ReadHeroData(const JsonNode& document, ContentRegistry& registry);
    static void ReadUpgradePerLevel(const JsonNode& document, ContentRegistry& registry);

    static std::shared_ptr<const HeroData> FindHeroData(const GameContent& content);
    static std::shared_ptr<const UpgradePerLevel> FindUpgradePerLevel(const GameContent& content);
};

}  // namespace wg
