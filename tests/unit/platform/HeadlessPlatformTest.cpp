/*
 * Runs a runtime without a window and checks what the headless platform reports about its frames:
 * how many were drawn, their size, their draw calls and their interface data. Each test hands the
 * platform to the runtime, builds a small scene, runs some frames and then reads the last result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/HeadlessRunner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiFactory.h"
#include "platform/headless/HeadlessPlatform.h"

namespace wg {
namespace {

TEST(HeadlessPlatform, EachFrameDrawsTheSceneAsTheWindowWould) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    auto owned = std::make_unique<HeadlessPlatform>(glm::ivec2{540, 960});
    // Taken before the move, because owned is null once SetPlatform has it, while the object
    // itself stays at the same address.
    HeadlessPlatform& platform = *owned;
    rt.SetPlatform(std::move(owned));
    GameObject* box = rt.CreateObject("Box");
    box->AddComponent<MeshRenderer>(PrimitiveShape::Box)->shadowDiameter = 1.0f;
    runner.Frames(3);
    EXPECT_EQ(platform.framesDrawn(), 3);
    // One call for the box and one for its shadow; the inactive box below gives neither, hence 0.
    EXPECT_EQ(platform.lastStats().drawCalls, 2);
    EXPECT_EQ(platform.lastFrame().width, 540);
    box->SetActive(false);
    runner.Frames(1);
    EXPECT_EQ(platform.lastStats().drawCalls, 0);
}

// The platform composes the frame: the interface comes with the scene, one draw call more.
TEST(HeadlessPlatform, FrameCarriesTheInterfaceOverTheScene) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    auto owned = std::make_unique<HeadlessPlatform>(glm::ivec2{540, 960});
    HeadlessPlatform& platform = *owned;
    rt.SetPlatform(std::move(owned));
    rt.CreateObject("Box")->AddComponent<MeshRenderer>(PrimitiveShape::Box)->shadowDiameter = 1.0f;
    RectAnchoring a;
    a.sizeDelta = {200, 100};
    UiFactory::MakeButton(*UiFactory::MakeCanvas(rt, "Canvas"), "Play", a, "Play");
    runner.Frames(1);
    EXPECT_FALSE(platform.lastFrame().ui.indices.empty());
    EXPECT_NE(platform.lastFrame().uiAtlas, nullptr);
    EXPECT_EQ(platform.lastStats().drawCalls, 3) << "box, shadow, interface";
}

}  // namespace
}  // namespace wg
