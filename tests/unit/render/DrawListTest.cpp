/*
 * Fills a DrawList by hand and checks how it groups instances into batches, since batches rather
 * than objects decide the number of draw calls. The path is the same throughout: materials and
 * matrices go into the list, its batches go into a RenderFrame, and a NullRenderDevice counts what
 * drawing that frame would cost. The tests look at the batches themselves as well as at the
 * device's stats.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/PrimitiveMeshes.h"

namespace wg {
namespace {

// Adds a body, a head and a blob shadow per enemy and returns the draw calls for the whole crowd.
// The instance count is checked on the way (2000 enemies make 6000), so a low number of calls
// cannot come from objects that were dropped.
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
    // One call each for the capsules, the spheres and the shadows.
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
    // Three adds make two batches: the plain and the glowing box share the opaque one, because
    // being unlit is stored per instance, and the glass box needs its own pass.
    ASSERT_EQ(list.NonEmptyBatchCount(), 2u);
    for (const DrawBatch& b : list.Batches()) {
        if (b.pass == RenderPass::Opaque) {
            ASSERT_EQ(b.instances.size(), 2u);
            // Instances keep the order they were added in: the plain box first, then the glowing
            // one.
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
    // Drawn as well as counted, so a batch left behind without instances may not cost a call.
    device.Draw(frame);
    EXPECT_EQ(device.LastStats().drawCalls, 0);
}

// Each surface a material asks for lands in the pass and the instance's surface field the
// devices read; an outlined batch costs the device two calls (body, then rim).
TEST(DrawList, SurfacesPickTheirPassAndTheShadersSurfaceFlag) {
    struct Case {
        const char* name;
        Material material;
        RenderPass pass;
        float surface;
        glm::vec3 emissive;
        int drawCalls;
    };
    Material unit{glm::vec4(0.2f, 0.4f, 0.9f, 1.0f)};
    unit.outlined = true;
    // The emissive of 0.9 must not reach the instance: on a ground surface those three components
    // carry the patch colour instead, as the expected value below shows.
    Material ground{glm::vec4(0.3f, 0.5f, 0.2f, 1.0f), glm::vec3(0.9f)};
    ground.ground = true;
    ground.patchColor = {0.25f, 0.45f, 0.18f};
    // The copy keeps its outlined flag, so this case has both flags set and shows that
    // transparency wins.
    Material seeThrough = unit;
    seeThrough.transparent = true;  // a faded unit is no longer outlined
    const Case cases[] = {
        {"plain", Material{}, RenderPass::Opaque, InstanceSurface::kLit, glm::vec3(0.0f), 1},
        {"unit", unit, RenderPass::Outlined, InstanceSurface::kLit, glm::vec3(0.0f), 2},
        {"ground", ground, RenderPass::Opaque, InstanceSurface::kGround, ground.patchColor, 1},
        {"faded unit", seeThrough, RenderPass::Transparent, InstanceSurface::kLit, glm::vec3(0.0f), 1},
    };
    const MeshData& box = *PrimitiveMeshes::Shared(PrimitiveShape::Box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.Add(box, glm::mat4(1.0f), c.material);
        // A second box at another place must join the first one's batch, so the calls counted
        // below are per batch, not per instance.
        list.Add(box, glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0)), c.material);
        ASSERT_EQ(list.NonEmptyBatchCount(), 1u);
        const DrawBatch& b = list.Batches().front();
        EXPECT_EQ(b.pass, c.pass);
        EXPECT_EQ(b.instances.size(), 2u);
        EXPECT_FLOAT_EQ(b.instances[0].emissive.w, c.surface);
        EXPECT_EQ(glm::vec3(b.instances[0].emissive), c.emissive);
        RenderFrame frame;
        frame.batches = list.Batches();
        NullRenderDevice device;
        device.Draw(frame);
        EXPECT_EQ(device.LastStats().drawCalls, c.drawCalls);
    }
}

}  // namespace
}  // namespace wg
