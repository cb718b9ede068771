#pragma once

#include "game/content/ContentKind.h"

namespace wg {

// Reads content/weapons.json: the weapon types (kind "weapon", by id) and the
// lists of available and starting weapons (kind "weaponsList", id "main").
class WeaponContentReader {
public:
    static ContentKind Kind();
    static void Read(const JsonNode& document, ContentRegistry& registry);
};

}  // namespace wg
