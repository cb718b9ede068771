#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {
namespace {

int DrawCallsFor(int enemies) {
    DrawList list;
    const MeshData& body = *PrimitiveMeshes::Shared(PrimitiveShape::Capsule);
    const MeshData& head = *PrimitiveMeshes::Shared(PrimitiveShape::Sphere);
    for (int i = 0; i < enemies; ++i) {
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 0, 0));
        // Colours differ per enemy: they must still share the batch.
        Material material{glm::vec4(static_cast<float>(i % 7) / 7.0f, 0.3f, 0.3f, 1.0f)};
        list.Add(body, m, material);
        list.Add(head, m, material);
        list.AddBlobShadow(glm::vec3(static_cast<float>(i), 0, 0), 1.2f);
    }
    RenderFrame frame;
    frame.batches = list.Batches();
    NullRenderDevice device;
    device.Draw(frame);
    EXPECT_EQ(device.LastStats().instances, enemies * 3);
    return device.LastStats().drawCalls;
}

TEST(DrawList, DrawCallsDependOnDistinctMeshesNotOnObjectCount) {
    EXPECT_EQ(DrawCallsFor(1), 3);
    EXPECT_EQ(DrawCallsFor(2000), DrawCallsFor(10));
}

TEST(DrawList, PassesAndMeshesSplitBatchesAndClearKeepsNothingDrawn) {
    DrawList list;
    const MeshData& box = *PrimitiveMeshes::Shared(PrimitiveShape::Box);
    Material glass{glm::vec4(1, 1, 1, 0.5f)};
    glass.transparent = true;
    Material glow{glm::vec4(1, 1, 0, 1), glm::vec3(0.5f), true};
    list.Add(box, glm::mat4(1.0f), Material{});
    list.Add(box, glm::mat4(1.0f), glass);
    list.Add(box, glm::mat4(1.0f), glow);
    ASSERT_EQ(list.NonEmptyBatchCount(), 2u);
    for (const DrawBatch& b : list.Batches()) {
        if (b.pass == RenderPass::Opaque) {
            ASSERT_EQ(b.instances.size(), 2u);
            EXPECT_FLOAT_EQ(b.instances[0].emissive.w, 0.0f);
            EXPECT_FLOAT_EQ(b.instances[1].emissive.w, 1.0f) << "the unlit flag travels with the instance";
            EXPECT_FLOAT_EQ(b.instances[1].emissive.x, 0.5f);
        } else {
            EXPECT_EQ(b.pass, RenderPass::Transparent);
        }
    }
    list.Clear();
    EXPECT_EQ(list.NonEmptyBatchCount(), 0u);
    EXPECT_EQ(list.InstanceCount(), 0u);
    RenderFrame frame;
    frame.batches = list.Batches();
    NullRenderDevice device;
    device.Draw(frame);
    EXPECT_EQ(device.LastStats().drawCalls, 0);
}

}  // namespace
}  // namespace wg
