#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/world/OutTerrain.h"
#include "game/world/SolidOnTouch.h"
#include "game/world/TerrainSceneBuilder.h"
#include "game/world/TerrainsManager.h"

namespace wg {
namespace {

constexpr float kTile = TerrainsManager::kTileSize;

// The field as the battle lays it, with a stand-in hero: the real hero's body
// and colliders, tagged "Player", with gravity on, moved by setting his
// position as the hero's own movement does. One frame is one fixed step.
struct Field {
    Field() {
        hero = rt.CreateObject("Hero");
        hero->tag = "Player";
        HeroSceneBuilder::AddBody(*hero);
        manager = TerrainSceneBuilder::Build(rt, 0, hero);
        first = manager->terrains.front().get();
        runner.Frames(1);
    }

    // Walks on the ground plane toward (x, z) at `speed` units a second.
    void WalkTo(float x, float z, float speed = 50.0f) {
        const float step = speed * runner.frameTime();
        for (int guard = 0; guard < 100000; ++guard) {
            glm::vec3 at = hero->transform().position();
            glm::vec2 left{x - at.x, z - at.z};
            const float distance = glm::length(left);
            if (distance < 1e-4f) return;
            glm::vec2 move = distance <= step ? left : left / distance * step;
            hero->transform().SetPosition({at.x + move.x, at.y, at.z + move.y});
            runner.Frames(1);
            ASSERT_GT(hero->transform().position().y, -0.1f) << "fell through at " << at.x << ", " << at.z;
        }
        FAIL() << "never got there";
    }
    void JumpTo(const glm::vec3& at) {
        hero->transform().SetPosition(at);
        runner.Frames(1);
    }

    std::vector<glm::vec3> Tiles() const {
        std::vector<glm::vec3> at;
        for (const Ref<GameObject>& tile : manager->terrains)
            if (tile) at.push_back(tile->transform().position());
        return at;
    }
    GameObject* TileAt(const glm::vec3& at) const {
        for (const Ref<GameObject>& tile : manager->terrains)
            if (tile && glm::length(tile->transform().position() - at) < 1e-3f) return tile.get();
        return nullptr;
    }
    // What solid thing is just under the hero's feet.
    std::string Below() {
        const glm::vec3 feet = hero->transform().position() - glm::vec3(0, 0.3f, 0);
        for (Collider* c : rt.system<PhysicsWorld>().OverlapSphere(feet, 0.1f, false))
            if (c->gameObject().tag != "Player") return c->gameObject().tag;
        return "nothing";
    }

    HeadlessRunner runner{1, 0.02f};
    Runtime& rt = runner.runtime();
    GameObject* hero = nullptr;
    TerrainsManager* manager = nullptr;
    GameObject* first = nullptr;
};

std::vector<glm::vec3> Sorted(std::vector<glm::vec3> v) {
    std::sort(v.begin(), v.end(),
              [](const glm::vec3& a, const glm::vec3& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    return v;
}

TEST(TerrainTiles, WalkingEastAddsTheEastTileAndItsCentreRemovesTheFirst) {
    Field field;
    field.WalkTo(95, 0);
    EXPECT_EQ(field.Tiles().size(), 1u);

    field.WalkTo(105, 0);
    ASSERT_EQ(field.Tiles(), (std::vector<glm::vec3>{{0, 0, 0}, {kTile, 0, 0}}));
    GameObject* east = field.TileAt({kTile, 0, 0});
    EXPECT_EQ(east->parent(), &field.manager->gameObject());

    // Over the seam and through the new tile's border: nothing more is made.
    field.WalkTo(295, 0);
    EXPECT_EQ(field.Tiles().size(), 2u);
    EXPECT_EQ(field.manager->currentTerrain.get(), east);
    EXPECT_EQ(field.Below(), "LevelCollider");

    field.WalkTo(305, 0);
    EXPECT_EQ(field.Tiles(), (std::vector<glm::vec3>{{kTile, 0, 0}}));
    EXPECT_EQ(field.rt.Find("Terrain"), east) << "the first tile is gone by the end of the frame";

    // And the next one east comes from the new tile's own border.
    field.WalkTo(505, 0);
    EXPECT_EQ(field.Tiles(), (std::vector<glm::vec3>{{kTile, 0, 0}, {2 * kTile, 0, 0}}));
    EXPECT_NEAR(field.hero->transform().position().y, 0.0f, 0.05f) << "he stood on the ground all the way";
}

TEST(TerrainTiles, EachBorderOfTheCurrentTileAddsItsNeighboursInOrder) {
    struct Case {
        const char* border;
        glm::vec3 at;
        std::vector<glm::vec3> made;
    };
    const float t = kTile;
    const std::vector<Case> cases = {
        {"west edge", {-150, 0, 0}, {{-t, 0, 0}}},
        {"north edge", {0, 0, 150}, {{0, 0, t}}},
        {"east edge", {150, 0, 0}, {{t, 0, 0}}},
        {"south edge", {0, 0, -150}, {{0, 0, -t}}},
        {"north-west corner", {-150, 0, 150}, {{-t, 0, 0}, {-t, 0, t}, {0, 0, t}}},
        {"north-east corner", {150, 0, 150}, {{t, 0, 0}, {t, 0, t}, {0, 0, t}}},
        {"south-east corner", {150, 0, -150}, {{t, 0, 0}, {t, 0, -t}, {0, 0, -t}}},
        {"south-west corner", {-150, 0, -150}, {{-t, 0, 0}, {-t, 0, -t}, {0, 0, -t}}},
        // Just inside the border's outer face.
        {"far side of the east edge", {199.5f, 0, 0}, {{t, 0, 0}}},
        {"inner side of the north edge", {0, 0, 100.5f}, {{0, 0, t}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.border);
        Field field;
        field.JumpTo(c.at);
        std::vector<glm::vec3> expected{{0, 0, 0}};
        expected.insert(expected.end(), c.made.begin(), c.made.end());
        EXPECT_EQ(field.Tiles(), expected);
        for (const glm::vec3& at : c.made) {
            GameObject* tile = field.TileAt(at);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->transform().rotation(), glm::quat(1, 0, 0, 0));
        }
    }
}

TEST(TerrainTiles, ABorderMakesOnlyTheTilesNotYetThere) {
    Field field;
    field.JumpTo({150, 0, 0});
    field.JumpTo({150, 40, 0});  // out of every zone, above them
    field.JumpTo({150, 0, 0});
    EXPECT_EQ(field.Tiles(), (std::vector<glm::vec3>{{0, 0, 0}, {kTile, 0, 0}}));
    field.JumpTo({150, 0, 150});  // the north-east corner: the east tile stands already
    EXPECT_EQ(field.Tiles(),
              (std::vector<glm::vec3>{{0, 0, 0}, {kTile, 0, 0}, {kTile, 0, kTile}, {0, 0, kTile}}));
}

// Routes that once crossed into a tile that never was: a tile reached from a
// neighbour, or twice over, and a border still touched when its tile's centre
// took the ground beyond it away, must all lay the ground ahead.
TEST(TerrainTiles, EveryRouteFindsGroundAhead) {
    struct Route {
        const char* name;
        std::vector<glm::vec2> stops;
    };
    const std::vector<Route> routes = {
        {"along the east seam, then south",
         {{150, 0},
          {150, -150},
          {150, -250},
          {150, -350},
          {250, -350},
          {250, -550},
          {250, -650},
          {250, -900}}},
        {"back over the centre's rim while still on the south edge", {{0, -150}, {0, -100.2f}, {0, -250}}},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        Field field;
        for (glm::vec2 to : route.stops) {
            field.WalkTo(to.x, to.y);
            ASSERT_EQ(field.Below(), "LevelCollider") << "at " << to.x << ", " << to.y;
        }
    }
}

// Two tiles laid in one place (the scene may hold them) report their centre
// in the same step; the second report must not take the first away with the rest.
TEST(TerrainTiles, ReachingTheCentreOfTwoTilesInOnePlaceKeepsOneOfThem) {
    Field field;
    for (int copy = 0; copy < 2; ++copy)
        field.manager->terrains.emplace_back(field.rt.Instantiate(field.manager->terrainPrefab, {kTile, 0, 0},
                                                                  glm::quat(1, 0, 0, 0),
                                                                  &field.manager->gameObject()));
    ASSERT_EQ(field.Tiles().size(), 3u);

    field.WalkTo(400, 0);
    ASSERT_EQ(field.Tiles(), (std::vector<glm::vec3>{{kTile, 0, 0}}));
    EXPECT_EQ(field.manager->currentTerrain.get(), field.manager->terrains.front().get());
    field.runner.Frames(5);
    EXPECT_EQ(field.Below(), "LevelCollider");
    EXPECT_NEAR(field.hero->transform().position().y, 0.0f, 0.05f);

    // The survivor goes on making neighbours.
    field.WalkTo(550, 0);
    EXPECT_EQ(field.Tiles(), (std::vector<glm::vec3>{{kTile, 0, 0}, {2 * kTile, 0, 0}}));
}

TEST(TerrainTiles, ReachingAFreshNeighboursBorderMakesItCurrentAndNothingElse) {
    Field field;
    field.WalkTo(150, 0);
    GameObject* east = field.TileAt({kTile, 0, 0});
    ASSERT_NE(east, nullptr);

    field.WalkTo(200.1f, 0, 1.0f);
    EXPECT_EQ(field.manager->currentTerrain.get(), east);
    EXPECT_EQ(field.Tiles().size(), 2u);

    // Its corner is a border of the tile now current: that one makes neighbours.
    field.WalkTo(250, 150);
    EXPECT_EQ(Sorted(field.Tiles()), Sorted({{0, 0, 0}, {0, 0, kTile}, {kTile, 0, 0}, {kTile, 0, kTile}}))
        << "the north-west corner of the east tile adds north-west and north; west is the first tile";
}

// Along a seam the hero touches one tile's zones at a time, so the corner
// ahead of him still makes the tiles beyond it.
TEST(TerrainTiles, WalkingAlongASeamStillMakesTheGroundAhead) {
    for (float x : {199.6f, 199.99f, 200.01f, 200.4f}) {
        SCOPED_TRACE(x);
        Field field;
        field.WalkTo(150, 0);
        field.WalkTo(x, 0, 1.0f);
        field.WalkTo(x, 195);
        field.WalkTo(x, 260);
        EXPECT_EQ(field.Below(), "LevelCollider");
        EXPECT_NEAR(field.hero->transform().position().y, 0.0f, 0.05f);
    }
}

TEST(TerrainTiles, BordersPastTheEighthMakeNothing) {
    for (int side : {8, 100, -1}) {
        Field field;
        field.manager->OnCenterExit(side, field.first->transform());
        EXPECT_EQ(field.Tiles().size(), 1u) << side;
    }
}

TEST(TerrainTiles, OnlyTheHeroMovesTheField) {
    Field field;
    GameObject* crate = field.rt.CreateObject("Crate");
    crate->tag = "Enemy";
    crate->transform().SetPosition({150, 1, 150});
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<SphereCollider>(0.5f);
    field.runner.Frames(2);
    EXPECT_EQ(field.Tiles().size(), 1u);
}

TEST(TerrainTiles, EveryTileIsLaidTheSameWay) {
    Field field;
    field.WalkTo(150, 150);
    for (const Ref<GameObject>& tile : field.manager->terrains) {
        std::vector<int> sides;
        for (OutTerrain* border : tile->GetComponentsInChildren<OutTerrain>()) {
            EXPECT_EQ(border->thisTerrain, tile.get());
            sides.push_back(border->side);
        }
        std::sort(sides.begin(), sides.end());
        EXPECT_EQ(sides, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        GameObject* ground = tile->FindChild("Ground");
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->tag, "LevelCollider");
        EXPECT_FALSE(ground->GetComponent<BoxCollider>()->isTrigger());
    }
}

// The ground of tiles side by side reads as one field: each slab is drawn in the same
// world-laid ground material, its top level with the others', and its edges meet its
// neighbours' exactly (a gap would show the sky, an overlap would flicker).
TEST(TerrainTiles, NeighbouringGroundSlabsMeetEdgeToEdgeInOneMaterial) {
    Field field;
    field.WalkTo(150, 150);
    ASSERT_EQ(field.Tiles().size(), 4u);
    struct Slab {
        glm::vec3 min, max;
        Material material;
    };
    std::vector<Slab> slabs;
    for (const Ref<GameObject>& tile : field.manager->terrains) {
        GameObject* slab = tile->FindChild("Ground")->FindChild("Slab");
        ASSERT_NE(slab, nullptr);
        const Transform& t = slab->transform();
        const glm::vec3 half = t.lossyScale() * 0.5f;
        slabs.push_back(
            {t.position() - half, t.position() + half, slab->GetComponent<MeshRenderer>()->material});
    }
    for (const Slab& a : slabs) {
        EXPECT_TRUE(a.material.ground);
        EXPECT_EQ(a.material.color, slabs.front().material.color);
        EXPECT_EQ(a.material.patchColor, slabs.front().material.patchColor);
        EXPECT_NE(a.material.patchColor, glm::vec3(a.material.color)) << "the patches show";
        EXPECT_NEAR(a.max.y, 0.0f, 1e-4f) << "the top is the ground the hero walks";
        EXPECT_NEAR(a.max.x - a.min.x, kTile, 1e-3f);
        EXPECT_NEAR(a.max.z - a.min.z, kTile, 1e-3f);
    }
    int meetings = 0;
    for (const Slab& a : slabs)
        for (const Slab& b : slabs) {
            if (std::abs(a.min.z - b.min.z) < 1e-3f && b.min.x > a.min.x &&
                b.min.x - a.min.x < 1.5f * kTile) {
                EXPECT_NEAR(b.min.x, a.max.x, 1e-3f);
                ++meetings;
            }
            if (std::abs(a.min.x - b.min.x) < 1e-3f && b.min.z > a.min.z &&
                b.min.z - a.min.z < 1.5f * kTile) {
                EXPECT_NEAR(b.min.z, a.max.z, 1e-3f);
                ++meetings;
            }
        }
    EXPECT_EQ(meetings, 4) << "two seams each way";
}

TEST(TerrainTiles, TheSolidOnTouchVolumeTurnsSolidWhenEntered) {
    Field field;
    GameObject* gate = field.rt.CreateObject("Gate");
    gate->transform().SetPosition({20, 1, 0});
    auto* box = gate->AddComponent<BoxCollider>(glm::vec3(2, 2, 2));
    box->SetTrigger(true);
    gate->AddComponent<SolidOnTouch>();
    // The hero's pickup volume reaches 1.5 from him.
    field.WalkTo(17.4f, 0);
    EXPECT_TRUE(box->isTrigger()) << "the ground under it is no visitor";
    field.JumpTo({17.6f, 0, 0});
    field.runner.Frames(1);
    EXPECT_FALSE(box->isTrigger());
    // Solid now: stepping into it, the hero is pushed back out.
    field.JumpTo({19.2f, 0, 0});
    field.runner.Frames(10);
    EXPECT_LT(field.hero->transform().position().x, 18.6f);
}

}  // namespace
}  // namespace wg
