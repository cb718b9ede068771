#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/world/FieldLook.h"

namespace wg {

class Runtime;
class TerrainsManager;

namespace TerrainSceneBuilder {

// Ground top at y = 0. The central zone is the inner half of the tile; the
// border zones fill the outer quarter on each side, corners apart, so the
// hero cannot leave a tile without entering one of them first.
inline constexpr float kBorderDepth = 100.0f;
// The border zones stop short of the tile's edge by the hero's capsule
// radius plus the contact skin: his centre, not his width, decides whose
// zones he touches, so walking along a seam never touches two tiles' zones
// at once (which would hand the current tile back and forth and make nothing).
inline constexpr float kEdgeInset = 0.46f;
// The central zone stops twice that short of the borders, for the same reason
// within a tile: reaching the centre while still touching a border would take
// away the tile beyond that border, and nothing would lay it again.
inline constexpr float kCentreInset = 2.0f * kEdgeInset;
// Deep, so a body sinking into it (a dead hero's trigger) is pushed back up.
inline constexpr float kGroundThickness = 20.0f;
// The zones reach from below the ground to above the hero's drop-in height.
inline constexpr float kZoneBottom = -2.0f;
inline constexpr float kZoneTop = 18.0f;

// No prop stands this near a point where the hero comes into the field.
inline constexpr float kClearRadius = 5.0f;

// One ground tile of chapter `charter` (0 the forest, 1 the ice): a solid box
// tagged "LevelCollider" in the chapter's ground, its props (none within
// kClearRadius of a clearing), the central zone and the eight border zones,
// each knowing its tile.
Template Tile(int charter, std::vector<glm::vec3> clearings);

// The manager with the first tile under the origin, and the chapter's sky, fog
// and light; with a hero, his body given its weight now that there is ground
// to stand on, and a "Despawn" volume that follows him under the field for
// whatever falls off it. No prop stands near the hero's spawn points (the
// origin when none are given).
TerrainsManager* Build(Runtime& runtime, int charter, GameObject* hero,
                       std::span<const glm::vec3> heroSpawnPoints = {});

}  // namespace TerrainSceneBuilder

}  // namespace wg
