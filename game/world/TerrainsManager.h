#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace wg {

// The field of ground tiles around the hero. Zones on each tile report where
// he is: a tile's centre keeps only that tile, any tile's border adds the
// neighbours missing on that side. Tiles are children of this object.
class TerrainsManager : public Component {
public:
    // Edge of a tile; neighbours stand this far apart.
    static constexpr float kTileSize = 400.0f;

    Template terrainPrefab;
    std::vector<Ref<GameObject>> terrains;
    Ref<GameObject> currentTerrain;

    // The hero reached the central zone of `target`.
    void OnCenterEnter(GameObject* target);
    // The hero reached border `side` of the tile at `curTerrian`: 0 -x, 1 +z,
    // 2 +x, 3 -z, then the corners 4 (-x +z), 5 (+x +z), 6 (+x -z), 7 (-x -z).
    // That tile becomes the current one.
    void OnCenterExit(std::int32_t side, Transform& curTerrian);

private:
    // Whether the tile is one of the field's, not one already taken away.
    bool Holds(const GameObject* tile) const;
    // Whether a tile of the field stands at this grid place.
    bool TileAt(const glm::vec3& position) const;
};

}  // namespace wg
