#include <gtest/gtest.h>

#include "game/weapons/WeaponLoadout.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/MatchScene.h"

namespace wg {
namespace {

// A battle with every new weapon kind at its last level, drawn each frame as
// the window would draw it.
class ArsenalRenderTest : public test::MatchScene {
protected:
    HeadlessPlatform* platform = nullptr;
    void SetUp() override {
        auto owned = std::make_unique<HeadlessPlatform>(glm::ivec2{540, 960});
        platform = owned.get();
        runner.runtime().SetPlatform(std::move(owned));
        WeaponLoadout::Set(
            {{"meteor", 3}, {"aura", 3}, {"blades", 3}, {"swords", 3}, {"arrows", 3}, {"chakram", 3}});
    }
    void TearDown() override { WeaponLoadout::Clear(); }
};

TEST_F(ArsenalRenderTest, TheWeaponsLooksCostTheSameDrawCallsWhateverTheCrowd) {
    Start();
    OpenTimedStage();
    runner.GameSeconds(3.0f);  // a strike, a throw and a volley on their way
    const RenderStats early = platform->lastStats();
    const float fewEnemies = spawner().curEnemy;
    runner.GameSeconds(20.0f);
    const RenderStats later = platform->lastStats();
    ASSERT_GT(spawner().curEnemy, fewEnemies + 3.0f) << "the crowd should have grown";
    EXPECT_GT(later.instances, early.instances);
    // The weapons are drawn with the shapes everything else is drawn with, in the same passes.
    EXPECT_LE(later.drawCalls, 7 * 4 + 1);
    EXPECT_LE(later.drawCalls, early.drawCalls + 3) << "not one call per enemy, nor per weapon part";
}

}  // namespace
}  // namespace wg
