#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraLens.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/world/FieldAtmosphere.h"
#include "game/world/PropField.h"
#include "game/world/PropModels.h"
#include "game/world/TerrainSceneBuilder.h"
#include "game/world/TerrainsManager.h"

namespace wg {
namespace {

using Prop = PropField::Prop;
constexpr float kHalf = TerrainsManager::kTileSize * 0.5f;

bool Same(const std::vector<Prop>& a, const std::vector<Prop>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const Prop& x, const Prop& y) {
               return x.kind == y.kind && x.position == y.position && x.yaw == y.yaw && x.scale == y.scale &&
                      x.tint == y.tint;
           });
}

// Every tile of either chapter, wherever on the grid, is laid the same each time, inside its
// own square, with props of every kind and none in the clearings round the spawn points.
TEST(PropField, ATileIsLaidTheSameEachTimeInsideItsSquareAndOutOfTheClearings) {
    const std::vector<glm::vec3> spawns{{0, 0, 0}, {3, 0, 3}, {-3, 0, -3}};
    const glm::vec3 tiles[] = {{0, 0, 0}, {400, 0, -800}, {-1200, 0, 400}};
    for (int charter : {0, 1}) {
        std::set<std::vector<float>> firstPositions;
        for (const glm::vec3& tile : tiles) {
            SCOPED_TRACE(testing::Message() << "chapter " << charter << " tile " << tile.x << "," << tile.z);
            const auto props = PropField::Lay(charter, tile, spawns, TerrainSceneBuilder::kClearRadius);
            EXPECT_TRUE(
                Same(props, PropField::Lay(charter, tile, spawns, TerrainSceneBuilder::kClearRadius)));
            ASSERT_GT(props.size(), 1000u) << "a field worth walking through";
            std::set<int> kinds;
            for (const Prop& p : props) {
                kinds.insert(p.kind);
                EXPECT_LT(std::abs(p.position.x - tile.x), kHalf);
                EXPECT_LT(std::abs(p.position.z - tile.z), kHalf);
                EXPECT_EQ(p.position.y, 0.0f);
                for (const glm::vec3& s : spawns)
                    EXPECT_GE(glm::length(glm::vec2(p.position.x - s.x, p.position.z - s.z)),
                              TerrainSceneBuilder::kClearRadius);
            }
            EXPECT_EQ(kinds.size(), PropModels::KindsOf(charter).size());
            const Prop& p = props.front();
            firstPositions.insert({p.position.x - tile.x, p.position.z - tile.z});
        }
        EXPECT_EQ(firstPositions.size(), 3u) << "each tile of the grid has its own props";
    }
}

// A clearing takes away the props in it and moves none of the others.
TEST(PropField, AClearingTakesItsPropsAndLeavesTheRestWhereTheyWere) {
    const glm::vec3 tile{400, 0, 0};
    const auto open = PropField::Lay(0, tile, {}, 7.0f);
    const std::vector<glm::vec3> clearing{{450, 0, 30}};
    const auto cleared = PropField::Lay(0, tile, clearing, 7.0f);
    std::vector<Prop> outside;
    for (const Prop& p : open)
        if (glm::length(glm::vec2(p.position.x - 450, p.position.z - 30)) >= 7.0f) outside.push_back(p);
    EXPECT_LT(outside.size(), open.size());
    EXPECT_TRUE(Same(outside, cleared));
}

// A battle field with its hero's spawn points: one tile, its props.
struct PropScene {
    HeadlessRunner runner{3};
    Runtime& rt = runner.runtime();
    TerrainsManager* manager = nullptr;
    PropField* field = nullptr;
    GameObject* hero = nullptr;
    VirtualCamera* camera = nullptr;
    PropScene() {
        const std::vector<glm::vec3> spawns{{0, 0, 0}};
        manager = TerrainSceneBuilder::Build(rt, 1, nullptr, spawns);
        hero = rt.CreateObject("Hero");
        camera = rt.CreateObject("Camera")->AddComponent<VirtualCamera>();
        camera->follow = hero;
        camera->followOffset = {0.0f, 22.0f, -14.0f};
        runner.Frames(1);
        field = manager->terrains.front()->GetComponentInChildren<PropField>();
    }
    // The frame of the camera behind and above a hero standing at `at`, as in the battle.
    RenderFrame Frame(const glm::vec3& at) {
        hero->transform().SetPosition(at);
        camera->SnapToTarget();
        RenderFrame frame;
        rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
        return frame;
    }
};

std::size_t PropInstances(const RenderFrame& frame, RenderPass pass, int charter) {
    std::size_t n = 0;
    for (const DrawBatch& b : frame.batches)
        if (b.pass == pass)
            for (const PropKind& k : PropModels::KindsOf(charter))
                if (b.mesh == k.mesh.get()) n += b.instances.size();
    return n;
}

// Props are seen and nothing else: no collider, and the game's random source is left as
// it was. The frame gets only the props the view reaches, one batch per kind.
TEST(PropField, PropsAreOnlySeenAndTheFrameGetsWhatTheViewReaches) {
    HeadlessRunner plain{3};
    PropScene scene;
    EXPECT_EQ(scene.rt.random().NextU32(), plain.runtime().random().NextU32())
        << "laying props draws nothing from the game's random source";
    ASSERT_NE(scene.field, nullptr);
    EXPECT_EQ(scene.field->GetComponentInChildren<Collider>(true), nullptr);

    const RenderFrame frame = scene.Frame({0, 0, 0});
    const std::size_t drawn =
        PropInstances(frame, RenderPass::Opaque, 1) + PropInstances(frame, RenderPass::Transparent, 1);
    EXPECT_GT(drawn, 20u) << "the view shows props";
    EXPECT_LT(drawn * 20, scene.field->props().size()) << "not the whole tile";
    std::set<const MeshData*> meshes;
    int propBatches = 0;
    for (const DrawBatch& b : frame.batches)
        for (const PropKind& k : PropModels::KindsOf(1))
            if (b.mesh == k.mesh.get() && !b.instances.empty()) {
                ++propBatches;
                meshes.insert(b.mesh);
            }
    EXPECT_LE(propBatches, 2 * static_cast<int>(meshes.size())) << "one batch a kind, solid or see-through";
}

// A tall prop standing between the camera and the hero it follows is drawn see-through;
// the same prop seen from where it hides nothing is solid.
TEST(PropField, ATallPropBetweenTheCameraAndTheHeroIsSeeThrough) {
    PropScene scene;
    const auto kinds = PropModels::KindsOf(1);
    const auto& props = scene.field->props();
    const auto tall = std::find_if(props.begin(), props.end(), [&](const Prop& p) {
        return kinds[p.kind].height * p.scale > 3.0f && std::abs(p.position.x) < 150 &&
               std::abs(p.position.z) < 150;
    });
    ASSERT_NE(tall, props.end());
    const MeshData* mesh = kinds[tall->kind].mesh.get();
    auto faded = [&](const RenderFrame& frame) {
        for (const DrawBatch& b : frame.batches)
            if (b.pass == RenderPass::Transparent && b.mesh == mesh)
                for (const InstanceData& i : b.instances)
                    if (glm::length(glm::vec3(i.model[3]) - tall->position) < 1e-3f) return i.color.w < 1.0f;
        return false;
    };
    // The hero two steps beyond the prop, seen from behind it; then with the prop behind him.
    const RenderFrame hidden = scene.Frame(tall->position + glm::vec3(0, 0, 2));
    EXPECT_TRUE(faded(hidden));
    const RenderFrame clear = scene.Frame(tall->position + glm::vec3(0, 0, -6));
    EXPECT_FALSE(faded(clear));
}

// The field's sky, fog and light hold while the field is up and go back after.
TEST(FieldAtmosphere, PutsTheChaptersSkyOnTheRendererAndGivesTheOldOneBack) {
    HeadlessRunner runner{1};
    SceneRenderer& renderer = runner.runtime().system<SceneRenderer>();
    const glm::vec4 before = renderer.clearColor;
    const float fogEnd = renderer.fogEnd;
    GameObject* sky = runner.runtime().CreateObject("Sky");
    auto* atmosphere = sky->AddComponent<FieldAtmosphere>();
    atmosphere->look = FieldLook::Of(1);
    sky->SetActive(false);
    sky->SetActive(true);
    EXPECT_EQ(renderer.clearColor, FieldLook::Of(1).sky);
    EXPECT_EQ(renderer.fogColor, glm::vec3(FieldLook::Of(1).sky));
    EXPECT_EQ(renderer.light.direction, FieldLook::Of(1).light.direction);
    EXPECT_NE(FieldLook::Of(0).ground, FieldLook::Of(1).ground);
    sky->SetActive(false);
    EXPECT_EQ(renderer.clearColor, before);
    EXPECT_EQ(renderer.fogEnd, fogEnd);
}

}  // namespace
}  // namespace wg
