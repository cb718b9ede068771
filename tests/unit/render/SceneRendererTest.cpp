/*
 * Runs small scenes in a HeadlessRunner and checks what SceneRenderer collects from them and which
 * camera it looks through. Objects with MeshRenderer components supply the instances, BuildFrame
 * gathers them into a RenderFrame, and a NullRenderDevice turns that frame into counts. With no
 * VirtualCamera in the scene, the view comes from the fallback eye. Cameras move when the runner
 * advances a frame or Advance is called, not in BuildFrame, so a test that moves a target has to
 * do one of these before it looks at the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraLens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/VirtualCamera.h"

namespace wg {
namespace {

// The members depend on their order: rt is taken from runner and scene from rt, so runner must be
// declared first. A new fixture is made for each test, so no objects carry over.
struct SceneFixture : ::testing::Test {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    SceneRenderer& scene = rt.system<SceneRenderer>();

    // High above the origin, so the whole crowd below is in view.
    void SetUp() override { scene.fallbackEye = {0.0f, 120.0f, -1.0f}; }

    // A crowd of 50 a row around the origin.
    GameObject* Enemy(int i) {
        GameObject* e = rt.CreateObject("Enemy");
        // Both divisions are in whole numbers: enemy 0 stands at (-25, 0, -20), enemy 51 at (-24,
        // 0, -19) and enemy 1999 at (24, 0, 19).
        e->transform().SetPosition({static_cast<float>(i % 50 - 25), 0, static_cast<float>(i / 50 - 20)});
        auto* body =
            e->AddComponent<MeshRenderer>(PrimitiveShape::Capsule, Material{glm::vec4(0.8f, 0.2f, 0.2f, 1)});
        // The shadow is the third instance of an enemy, next to the body and the head.
        body->shadowDiameter = 1.2f;
        // The head is a child object with its own renderer: it goes when the enemy is deactivated,
        // but stays when only the body's renderer is hidden.
        GameObject* head = rt.CreateObject("Head", e);
        head->AddComponent<MeshRenderer>(PrimitiveShape::Sphere);
        return e;
    }

    // Uses a new frame and device each time, so the counts cover this one picture and reflect the
    // scene as it is now.
    RenderStats Draw() {
        RenderFrame frame;
        scene.BuildFrame(540, 960, frame);
        NullRenderDevice device;
        device.Draw(frame);
        return device.LastStats();
    }
};

TEST_F(SceneFixture, DrawCallsStayFlatAsTheCrowdGrows) {
    for (int i = 0; i < 10; ++i) Enemy(i);
    const RenderStats few = Draw();
    // Starts at 10 to add to the crowd already there, which ends at 2000 in all.
    for (int i = 10; i < 2000; ++i) Enemy(i);
    const RenderStats many = Draw();
    EXPECT_EQ(few.drawCalls, 3) << "bodies, heads, shadows";
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_EQ(many.instances, 2000 * 3);
}

TEST_F(SceneFixture, OnlyActiveVisibleRenderersDrawAndDestroyedOnesLeave) {
    GameObject* a = Enemy(0);
    GameObject* b = Enemy(1);
    GameObject* c = Enemy(2);
    EXPECT_EQ(Draw().instances, 9);
    a->SetActive(false);  // the child head goes with it
    EXPECT_EQ(Draw().instances, 6);
    b->GetComponent<MeshRenderer>()->visible = false;
    // Hiding b's body takes its shadow along, so 6 drops by two.
    EXPECT_EQ(Draw().instances, 4) << "b's head and c remain";
    rt.DestroyImmediate(c);
    EXPECT_EQ(Draw().instances, 1);
    a->SetActive(true);
    EXPECT_EQ(Draw().instances, 4);
    // Counts the bodies and heads of a and b. The hidden body is still a contributor, while the
    // destroyed c is not; shadows are not counted apart.
    EXPECT_EQ(scene.contributorCount(), 4u);
}

TEST_F(SceneFixture, RendererFollowsItsObjectsWorldTransform) {
    GameObject* parent = rt.CreateObject("Parent");
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    GameObject* child = rt.CreateObject("Child", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<MeshRenderer>(PrimitiveShape::Box);
    RenderFrame frame;
    scene.BuildFrame(100, 100, frame);
    // Exactly one instance, so the loop below is sure to find it and run its checks once.
    ASSERT_EQ(scene.drawList().InstanceCount(), 1u);
    for (const DrawBatch& b : frame.batches)
        if (!b.instances.empty()) {
            // The child's offset is scaled by its parent before the parent's position is added: 5
            // + 2 * 1 = 7. Column 3 of the matrix holds the position, and column 0 shows the
            // inherited scale.
            EXPECT_NEAR(b.instances[0].model[3].x, 7.0f, 1e-5f);
            EXPECT_NEAR(b.instances[0].model[0].x, 2.0f, 1e-5f);
        }
}

TEST_F(SceneFixture, HighestPriorityCameraFollowsItsTargetFromAbove) {
    GameObject* hero = rt.CreateObject("Hero");
    hero->transform().SetPosition({3, 0, 4});
    GameObject* a = rt.CreateObject("CamA");
    auto* low = a->AddComponent<VirtualCamera>();
    GameObject* b = rt.CreateObject("CamB");
    auto* high = b->AddComponent<VirtualCamera>();
    high->priority = 5;
    high->follow = hero;
    high->followOffset = {0, 10, -6};
    high->SnapToTarget();
    EXPECT_EQ(scene.activeCamera(), high);

    hero->transform().SetPosition({-20, 0, 50});
    runner.Frames(1);  // the camera catches up in the frame
    RenderFrame frame;
    scene.BuildFrame(540, 960, frame);
    // The hero's (-20, 0, 50) plus the offset (0, 10, -6). Damping is left at its default here,
    // and one frame closes the whole gap.
    EXPECT_NEAR(glm::distance(frame.camera.position, glm::vec3(-20, 10, 44)), 0.0f, 1e-4f);
    // The target sits in the middle of the screen.
    const glm::vec3 s = WorldToScreen(frame.camera, hero->transform().position(), 540, 960);
    EXPECT_NEAR(s.x, 270.0f, 0.5f);
    EXPECT_NEAR(s.y, 480.0f, 0.5f);

    b->SetActive(false);
    EXPECT_EQ(scene.activeCamera(), low);
}

TEST_F(SceneFixture, DampedCameraEasesInAndShakeMovesOnlyTheView) {
    GameObject* hero = rt.CreateObject("Hero");
    auto* cam = rt.CreateObject("Cam")->AddComponent<VirtualCamera>();
    cam->follow = hero;
    cam->followOffset = {0, 10, -6};
    cam->damping = 0.5f;
    // Puts the camera at (0, 10, -6) at once, so moving the hero by 10 opens a gap of exactly 10.
    cam->SnapToTarget();
    hero->transform().SetPosition({10, 0, 0});
    cam->Advance(1.0f / 60.0f);
    const float gapAfterOne = glm::distance(cam->transform().position(), glm::vec3(10, 10, -6));
    EXPECT_GT(gapAfterOne, 5.0f) << "one frame closes only part of the gap";
    EXPECT_LT(gapAfterOne, 10.0f);
    // Two more seconds of steps, enough to bring the gap below 0.01.
    for (int i = 0; i < 120; ++i) cam->Advance(1.0f / 60.0f);
    EXPECT_LT(glm::distance(cam->transform().position(), glm::vec3(10, 10, -6)), 0.01f);

    const glm::vec3 rest = cam->transform().position();
    const CameraView calm = cam->View(1.0f, 0.3f);
    cam->noise.amplitudeGain = 2.0f;
    // Same arguments as the calm view, so the gain is the only difference between the two.
    const CameraView shaken = cam->View(1.0f, 0.3f);
    EXPECT_GT(glm::distance(calm.position, shaken.position), 0.01f);
    // The shake must stay out of the transform; stored there, it would add up from one view to the
    // next.
    EXPECT_EQ(cam->transform().position(), rest);
    cam->noise.amplitudeGain = 0.0f;
    EXPECT_EQ(cam->View(1.0f, 0.3f).view, calm.view);
}

// A camera catches up with its target in the frame's updates, not when a picture is
// built: a run whose frames are drawn and one whose frames are not end in the same state.
TEST(CameraFollow, DrawingAFrameMovesNothing) {
    std::vector<std::uint64_t> hashes;
    std::vector<glm::vec3> eyes;
    // Index 0 of both lists is the run without drawing, index 1 the one with it.
    for (const bool drawn : {false, true}) {
        HeadlessRunner runner;
        Runtime& rt = runner.runtime();
        GameObject* hero = rt.CreateObject("Hero");
        auto* cam = rt.CreateObject("Cam")->AddComponent<VirtualCamera>();
        cam->follow = hero;
        cam->followOffset = {0, 10, -6};
        cam->damping = 0.5f;
        RenderFrame frame;
        for (int i = 0; i < 30; ++i) {
            // The hero ends at 0.2 * 29 = 5.8, which is the bound the damped camera has to stay
            // short of.
            hero->transform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
            runner.Frames(1);
            if (drawn) rt.system<SceneRenderer>().BuildFrame(540, 960, frame);
        }
        hashes.push_back(rt.HashState());
        eyes.push_back(cam->transform().position());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_GT(eyes[0].x, 1.0f) << "the camera follows in a run that draws nothing";
    EXPECT_LT(eyes[0].x, 5.8f) << "with damping it trails its target";
}

}  // namespace
}  // namespace wg
