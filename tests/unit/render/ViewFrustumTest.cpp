#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraLens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ViewFrustum.h"

namespace wg {
namespace {

// A camera 10 units behind the origin looking along +z, 45 degrees high and as wide.
CameraView Ahead() {
    return CameraLens{}.LookAt({0, 0, -10}, {0, 0, 0}, {0, 1, 0}, 1.0f);
}

TEST(ViewFrustum, SeesWhatLiesInsideTheViewOrReachesIntoIt) {
    const ViewFrustum view(Ahead());
    const struct {
        const char* what;
        glm::vec3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {"straight ahead", {0, 0, 0}, 0.0f, true},
        {"behind the camera", {0, 0, -20}, 1.0f, false},
        {"behind but reaching past it", {0, 0, -12}, 3.0f, true},
        {"far to the side", {30, 0, 0}, 1.0f, false},
        {"to the side, reaching in", {6, 0, 0}, 3.0f, true},
        {"above the top edge", {0, 20, 10}, 1.0f, false},
        {"past the far plane", {0, 0, 500}, 1.0f, false},
        {"nearer than the near plane", {0, 0, -9.9f}, 0.1f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(view.Sees(c.centre, c.radius), c.seen) << c.what;
}

TEST(ViewFrustum, AReachCoversTheMeshAndItsScale) {
    MeshData mesh;
    mesh.AddVertex({3, 0, 0}, {0, 1, 0}, {0, 0});
    mesh.AddVertex({0, -4, 0}, {0, 1, 0}, {0, 0});
    EXPECT_FLOAT_EQ(MeshReach(mesh), 4.0f);
    glm::mat4 world(1.0f);
    world[1] *= 3.0f;  // three times as tall
    EXPECT_FLOAT_EQ(WorldReach(world, 4.0f), 12.0f);
}

// A frame draws what its camera can see and leaves the rest out; a list
// filled by hand, with no view, takes everything.
TEST(ViewFrustum, RenderersOutOfViewAddNothingToTheFrame) {
    HeadlessRunner runner;
    Runtime& rt = runner.runtime();
    SceneRenderer& scene = rt.system<SceneRenderer>();
    scene.fallbackEye = {0.0f, 30.0f, -20.0f};
    auto put = [&](glm::vec3 at, float scale) {
        GameObject* o = rt.CreateObject("box");
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(glm::vec3(scale));
        return o->AddComponent<MeshRenderer>(PrimitiveShape::Box);
    };
    put({0, 0, 0}, 1.0f);
    put({300, 0, 0}, 1.0f);
    MeshRenderer* big = put({60, 0, 0}, 100.0f);  // centred out of view, reaching into it
    RenderFrame frame;
    scene.BuildFrame(540, 960, frame);
    EXPECT_EQ(scene.drawList().InstanceCount(), 2u);

    DrawList byHand;
    big->Contribute(byHand, frame.camera);
    EXPECT_EQ(byHand.InstanceCount(), 1u);
}

}  // namespace
}  // namespace wg
