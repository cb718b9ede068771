#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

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

struct GroundLook {
    glm::vec4 ground;
    glm::vec4 patches;  // every other square of a 4 x 4 checker
    glm::vec4 lines;    // a grid of thin lines, close enough that walking shows
};

// The look of a chapter's field: 0 the forest, 1 the ice.
GroundLook LookOf(int charter);

// One ground tile: a solid box tagged "LevelCollider", the central zone and
// the eight border zones, each knowing its tile.
Template Tile(const GroundLook& look);

// The manager with the first tile under the origin; with a hero, his body
// given its weight now that there is ground to stand on, and a "Despawn"
// volume that follows him under the field for whatever falls off it.
TerrainsManager* Build(Runtime& runtime, int charter, GameObject* hero);

}  // namespace TerrainSceneBuilder

}  // namespace wg
