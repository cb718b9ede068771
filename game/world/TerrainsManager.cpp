#include "game/world/TerrainsManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Runtime.h"

namespace wg {

namespace {

struct Step {
    int x;
    int z;
};

// The neighbours each border adds, in tiles, in the order they are made.
struct Neighbours {
    int count;
    std::array<Step, 3> steps;
};

constexpr std::array<Neighbours, 8> kNeighbours{{
    {1, {{{-1, 0}}}},
    {1, {{{0, 1}}}},
    {1, {{{1, 0}}}},
    {1, {{{0, -1}}}},
    {3, {{{-1, 0}, {-1, 1}, {0, 1}}}},
    {3, {{{1, 0}, {1, 1}, {0, 1}}}},
    {3, {{{1, 0}, {1, -1}, {0, -1}}}},
    {3, {{{-1, 0}, {-1, -1}, {0, -1}}}},
}};

}  // namespace

bool TerrainsManager::Holds(const GameObject* tile) const {
    return tile != nullptr && std::find(terrains.begin(), terrains.end(), tile) != terrains.end();
}

bool TerrainsManager::TileAt(const glm::vec3& position) const {
    for (const Ref<GameObject>& tile : terrains) {
        const GameObject* object = tile.get();
        if (!object) continue;
        const glm::vec3 at = object->transform().position();
        // Tiles stand on a 400-unit grid: anything nearer than half a tile is the same place.
        if (std::abs(at.x - position.x) < kTileSize * 0.5f && std::abs(at.z - position.z) < kTileSize * 0.5f)
            return true;
    }
    return false;
}

void TerrainsManager::OnCenterEnter(GameObject* target) {
    // Two tiles in one place share their zones: the first reached stays, and
    // the other's report, still arriving before its destruction, must not
    // take the survivor with it.
    if (!Holds(target)) return;
    const std::vector<Ref<GameObject>> tiles = terrains;
    for (const Ref<GameObject>& tile : tiles) {
        GameObject* object = tile.get();
        if (object == target) continue;
        // A tile destroyed by someone else leaves an empty entry: it goes too.
        std::erase(terrains, tile);
        if (object) runtime().Destroy(object);
    }
    currentTerrain = target;
}

void TerrainsManager::OnCenterExit(std::int32_t side, Transform& curTerrian) {
    GameObject* tile = &curTerrian.gameObject();
    if (!Holds(tile)) return;  // on its way out: it is nobody's current tile
    currentTerrain = tile;
    if (side < 0 || side >= static_cast<std::int32_t>(kNeighbours.size())) return;
    // Whichever tile's border he reaches, the ground beyond it is laid, once:
    // a border that made nothing (reached from a neighbour, or after another
    // border) would leave him walking off the field's edge, and a second tile
    // in one place would answer every zone twice.
    const glm::vec3 at = curTerrian.position();
    const Neighbours& made = kNeighbours[static_cast<std::size_t>(side)];
    for (int i = 0; i < made.count; ++i) {
        const glm::vec3 position{at.x + made.steps[i].x * kTileSize, at.y,
                                 at.z + made.steps[i].z * kTileSize};
        if (TileAt(position)) continue;
        terrains.emplace_back(
            runtime().Instantiate(terrainPrefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject()));
    }
}

}  // namespace wg
