#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace wg {
namespace {

// Whoever composes a frame builds the scene's part, then asks the interface for its own:
// laid out for that frame's size and drawn over it.
TEST(UiFrame, InterfaceJoinsAFrameAtTheFramesSize) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    GameObject* canvas = UiFactory::MakeCanvas(rt, "Canvas");
    RectAnchoring a;
    a.sizeDelta = {200, 100};
    UiFactory::MakeButton(*canvas, "Play", a, "Play");

    RenderFrame frame;
    rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
    EXPECT_TRUE(frame.ui.indices.empty()) << "the scene renderer draws no interface";
    rt.system<UiSystem>().AddToFrame(frame);
    ASSERT_FALSE(frame.ui.indices.empty());
    ASSERT_NE(frame.uiAtlas, nullptr);
    EXPECT_GT(frame.uiAtlas->width, 0);

    // The centred button sits in the middle of this frame (give or take its shadow), not of
    // the default screen, whose middle is twice as far.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const UiVertex& v : frame.ui.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    EXPECT_NEAR((low.x + high.x) / 2, 270.0f, 5.0f);
    EXPECT_NEAR((low.y + high.y) / 2, 480.0f, 5.0f);
    EXPECT_NE(rt.system<UiSystem>().Raycast({270, 480}), nullptr) << "presses see the same layout";

    rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
    EXPECT_TRUE(frame.ui.indices.empty()) << "a reused frame does not keep the last interface";
}

}  // namespace
}  // namespace wg
