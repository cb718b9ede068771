/*
 * Puts together the field the hero walks on: a recipe for one ground tile, and the root object
 * that starts with the first of them. Tile returns a template whose function gives a new tile its
 * ground, props and nine trigger zones. Build hands that template to the TerrainsManager, which
 * lays further tiles from it in OnCenterExit and removes all but the reached one in OnCenterEnter.
 * The side numbers given to the borders must therefore agree with the manager's own table.
 */
#include "game/world/TerrainSceneBuilder.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/FallCatcher.h"
#include "game/world/FieldAtmosphere.h"
#include "game/world/InTerrain.h"
#include "game/world/OutTerrain.h"
#include "game/world/PropField.h"
#include "game/world/TerrainsManager.h"

namespace wg::TerrainSceneBuilder {

namespace {

// On the 400-unit tile this is 200, and kInner below is 100.
constexpr float kHalf = TerrainsManager::kTileSize * 0.5f;
constexpr float kInner = kHalf - kBorderDepth;  // half the central zone
// Reaches six tiles out from the hero, past any tile that is taken away while
// enemies are still on it; well under the ground.
constexpr float kCatcherSize = 12.0f * TerrainsManager::kTileSize;
// Centred at -20 - 40 = -60, the volume spans -70 to -50, so its top lies 30 below the underside
// of the ground.
constexpr float kCatcherThickness = 20.0f;
constexpr float kCatcherDepth = -kGroundThickness - 40.0f;

struct Zone {
    // Indexes kNeighbours in TerrainsManager.cpp, so it must match x and z: side 5 sits at (+1,
    // +1), and the manager lays (1, 0), (1, 1) and (0, 1) for it.
    std::int32_t side;
    float x;  // -1, 0, +1: which third of the tile along x
    float z;
};

// Side numbers as the manager reads them.
constexpr std::array<Zone, 8> kBorders{{
    {0, -1, 0},
    {1, 0, 1},
    {2, 1, 0},
    {3, 0, -1},
    {4, -1, 1},
    {5, 1, 1},
    {6, 1, -1},
    {7, -1, -1},
}};

constexpr float kBorderSize = kBorderDepth - kEdgeInset;

// Centre and size along one axis of the third `third` (-1, 0, 1).
float ThirdCentre(float third) {
    // For third 1 the centre is 100 + 49.77 = 149.77; with a size of 99.54 the zone runs from 100
    // to 199.54, short of the tile's edge at 200.
    return third * (kInner + kBorderSize * 0.5f);
}
float ThirdSize(float third) {
    return third == 0.0f ? 2.0f * kInner : kBorderSize;
}

BoxCollider& ZoneVolume(GameObject& zone, float thirdX, float thirdZ) {
    constexpr float height = kZoneTop - kZoneBottom;
    zone.transform().SetLocalPosition(
        {ThirdCentre(thirdX), kZoneBottom + height * 0.5f, ThirdCentre(thirdZ)});
    const bool centre = thirdX == 0.0f && thirdZ == 0.0f;
    // Taken off the whole width, so half at each end: 200 - 1.84 = 198.16 leaves the centre zone
    // at -99.08 to 99.08, a gap of 0.92 before the borders. The side borders keep their full 200
    // along the middle and so meet the corner zones without a gap.
    const float inset = centre ? 2.0f * kCentreInset : 0.0f;
    auto* box = zone.AddComponent<BoxCollider>(
        glm::vec3(ThirdSize(thirdX) - inset, height, ThirdSize(thirdZ) - inset));
    box->SetTrigger(true);
    return *box;
}

}  // namespace

Template Tile(int charter, std::vector<glm::vec3> clearings) {
    const FieldLook look = FieldLook::Of(charter);
    // Captured by value, because the manager keeps the template and runs it long after this call
    // has returned.
    return Template{"Terrain", [charter, look, clearings](GameObject& tile) {
                        Runtime& runtime = tile.runtime();

                        GameObject* ground = runtime.CreateObject("Ground", &tile);
                        ground->tag = "LevelCollider";
                        ground->transform().SetLocalPosition({0.0f, -kGroundThickness * 0.5f, 0.0f});
                        ground->AddComponent<BoxCollider>(glm::vec3(
                            TerrainsManager::kTileSize, kGroundThickness, TerrainsManager::kTileSize));
                        // The scale goes on a child, so the ground object, whose collider is
                        // already given at full size, stays unscaled.
                        GameObject* slab = runtime.CreateObject("Slab", ground);
                        slab->transform().SetLocalScale(
                            {TerrainsManager::kTileSize, kGroundThickness, TerrainsManager::kTileSize});
                        // One slab per tile; its patches follow the world, so the seams never show.
                        Material surface{look.ground};
                        surface.ground = true;
                        surface.patchColor = look.patches;
                        slab->AddComponent<MeshRenderer>(PrimitiveShape::Box, surface);

                        auto* props = runtime.CreateObject("Props", &tile)->AddComponent<PropField>();
                        // These must be set before the tile is first drawn, as the props are laid
                        // once, on first use. The clearings are world positions, so one list
                        // serves all tiles.
                        props->charter = charter;
                        props->clearings = clearings;
                        props->clearRadius = kClearRadius;

                        GameObject* centre = runtime.CreateObject("Center", &tile);
                        ZoneVolume(*centre, 0, 0);
                        centre->AddComponent<InTerrain>()->thisTerrain = &tile;

                        for (const Zone& z : kBorders) {
                            GameObject* zone =
                                runtime.CreateObject("Border " + std::to_string(z.side), &tile);
                            ZoneVolume(*zone, z.x, z.z);
                            auto* border = zone->AddComponent<OutTerrain>();
                            border->thisTerrain = &tile;
                            border->side = z.side;
                        }
                    }};
}

TerrainsManager* Build(Runtime& runtime, int charter, GameObject* hero,
                       std::span<const glm::vec3> heroSpawnPoints) {
    GameObject* root = runtime.CreateObject("Terrains");
    root->AddComponent<FieldAtmosphere>()->look = FieldLook::Of(charter);
    auto* manager = root->AddComponent<TerrainsManager>();
    std::vector<glm::vec3> clearings(heroSpawnPoints.begin(), heroSpawnPoints.end());
    if (clearings.empty()) clearings.emplace_back(0.0f);
    manager->terrainPrefab = Tile(charter, std::move(clearings));
    GameObject* first = runtime.Instantiate(manager->terrainPrefab, &manager->gameObject());
    // Without this entry Holds would turn the first tile down, and reaching its border would lay
    // nothing.
    manager->terrains.emplace_back(first);
    manager->currentTerrain = first;
    // With no hero there is no catcher; a hero without a Rigidbody still gets one.
    if (hero) {
        if (auto* body = hero->GetComponent<Rigidbody>()) body->SetUseGravity(true);
        GameObject* floor = runtime.CreateObject("FallCatcher");
        floor->tag = "Despawn";
        floor->transform().SetPosition({0.0f, kCatcherDepth, 0.0f});
        floor->AddComponent<BoxCollider>(glm::vec3(kCatcherSize, kCatcherThickness, kCatcherSize))
            ->SetTrigger(true);
        auto* catcher = floor->AddComponent<FallCatcher>();
        catcher->target = hero;
        catcher->depth = kCatcherDepth;
    }
    return manager;
}

}  // namespace wg::TerrainSceneBuilder
