#pragma once

#include <memory>

#include "game/content/ContentKind.h"
#include "game/content/GameContent.h"
#include "game/hero/HeroRecord.h"

namespace wg {

// Reads content/heroes.json: the base stats of every hero ("heroData", read by
// UpgradeContentReader) and the four heroes of the hero shop ("heroes"). A hero's
// weapon must be a weapon of content/weapons.json, his look one of the game's, and his
// id must have a skill in content/skills.json.
class HeroContentReader {
public:
    static constexpr int kHeroes = 4;

    static ContentKind Kind();
    static void Read(const JsonNode& document, ContentRegistry& registry);

    static std::shared_ptr<const HeroesData> Find(const GameContent& content);
};

}  // namespace wg
