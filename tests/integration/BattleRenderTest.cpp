#include <gtest/gtest.h>

#include "engine/render/CameraLens.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/world/PropModels.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// The battle scene drawn each frame as the window would draw it.
class BattleRenderTest : public test::MatchScene {
protected:
    HeadlessPlatform* platform = nullptr;
    void SetUp() override {
        auto owned = std::make_unique<HeadlessPlatform>(glm::ivec2{540, 960});
        platform = owned.get();
        runner.runtime().SetPlatform(std::move(owned));
    }
};

TEST_F(BattleRenderTest, CrowdGrowsInstancesNotDrawCallsAndTheCameraKeepsTheHeroInView) {
    Start();
    OpenTimedStage();
    runner.GameSeconds(2.0f);
    const RenderStats early = platform->lastStats();
    const float fewEnemies = spawner().curEnemy;
    runner.GameSeconds(20.0f);
    const RenderStats later = platform->lastStats();
    ASSERT_GT(spawner().curEnemy, fewEnemies + 3.0f) << "the crowd should have grown";
    EXPECT_GT(later.instances, early.instances);
    // A handful of meshes (the shapes, the looks about, the props' kinds) in their passes,
    // and the interface, at most, however many enemies and however many of their bars and
    // numbers are up. Walking on may bring props of other kinds into view, drawn solid or
    // see-through.
    const int propCalls = 2 * static_cast<int>(PropModels::KindsOf(0).size());
    EXPECT_LE(later.drawCalls, 7 * 4 + propCalls + 1);
    EXPECT_LE(later.drawCalls, early.drawCalls + 3 + propCalls)
        << "new kinds of things may appear, not one call per enemy";

    const RenderFrame& frame = platform->lastFrame();
    EXPECT_FALSE(frame.ui.indices.empty()) << "the match screen is drawn";
    ASSERT_NE(runner.runtime().system<SceneRenderer>().activeCamera(), nullptr);
    const glm::vec3 s = WorldToScreen(frame.camera, hero().transform().position(), 540, 960);
    EXPECT_GT(s.x, 540 * 0.25f);
    EXPECT_LT(s.x, 540 * 0.75f);
    EXPECT_GT(s.y, 960 * 0.25f);
    EXPECT_LT(s.y, 960 * 0.75f);
    EXPECT_GT(s.z, 0.0f);
}

}  // namespace
}  // namespace wg
