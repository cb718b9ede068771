/*
 * Checks the geometry of the built-in shapes without drawing them. One test walks the triangles of
 * the shapes AllShapes returns and tests indices, winding and normals; another measures bounding
 * boxes against the sizes asked for; the last covers mesh identity, which the shared meshes and
 * their ids rest on.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/PrimitiveMeshes.h"

namespace wg {
namespace {

struct ShapeCase {
    const char* name;
    MeshData mesh;
};

std::vector<ShapeCase> AllShapes() {
    using namespace PrimitiveMeshes;
    return {{"box", MakeBox()},           {"sphere", MakeSphere()}, {"capsule", MakeCapsule()},
            {"cylinder", MakeCylinder()}, {"cone", MakeCone()},     {"plane", MakePlane(1, 1, 3)},
            {"quad", MakeQuad()}};
}

// Every triangle must wind counter-clockwise seen from the side its normals point to;
// a flipped triangle shows as a hole once back faces are culled.
TEST(PrimitiveMeshes, TrianglesFaceTheirNormalsAndIndicesAreValid) {
    for (const auto& shape : AllShapes()) {
        const MeshData& m = shape.mesh;
        ASSERT_FALSE(m.indices.empty()) << shape.name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << shape.name;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            // Asserted before the lookups below, which would read past the vertices on a bad
            // index.
            for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.vertices.size()) << shape.name;
            const auto& a = m.vertices[m.indices[t]];
            const auto& b = m.vertices[m.indices[t + 1]];
            const auto& c = m.vertices[m.indices[t + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise:
            // (0,0,0), (1,0,0), (0,1,0) gives +z. Its length is twice the area, so a triangle with
            // no area gives zero and has no side to compare.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(glm::length(face), 1e-9f) << shape.name << " has a degenerate triangle at " << t / 3;
            // The sum stands for the triangle's general direction, as the corners of a curved
            // surface have different normals.
            const glm::vec3 normal = a.normal + b.normal + c.normal;
            EXPECT_GT(glm::dot(face, normal), 0.0f) << shape.name << " triangle " << t / 3 << " is flipped";
        }
        for (const auto& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << shape.name;
    }
}

TEST(PrimitiveMeshes, ShapesHaveTheirNominalExtent) {
    struct Extent {
        MeshData mesh;
        glm::vec3 min, max;
    };
    using namespace PrimitiveMeshes;
    // Shapes are centred on the origin, so a box 2 wide runs from -1 to 1. The capsule's 2.0 is
    // its full height with the round ends included, hence -1 to 1 in y.
    const Extent cases[] = {
        {MakeBox({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {MakeSphere(0.5f), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MakeCapsule(0.5f, 2.0f), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {MakeCylinder(0.5f, 1.0f), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MakeCone(0.5f, 1.0f), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MakePlane(3, 5, 2), {-1.5f, 0, -2.5f}, {1.5f, 0, 2.5f}},
    };
    for (const auto& c : cases) {
        // Starts inside out, so the first vertex sets both corners and a mesh without vertices
        // fails the comparison.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : c.mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << c.mesh.Name() << " axis " << k;
            EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << c.mesh.Name() << " axis " << k;
        }
    }
}

TEST(PrimitiveMeshes, SharedMeshesAreOnePerShapeWithDistinctIds) {
    const Mesh& a = PrimitiveMeshes::Shared(PrimitiveShape::Capsule);
    EXPECT_EQ(a.get(), PrimitiveMeshes::Shared(PrimitiveShape::Capsule).get());
    EXPECT_NE(a->Id(), PrimitiveMeshes::Shared(PrimitiveShape::Sphere)->Id());
    // An id belongs to the mesh made, not to its geometry: two equal boxes still differ.
    EXPECT_NE(PrimitiveMeshes::MakeBox().Id(), PrimitiveMeshes::MakeBox().Id());
}

}  // namespace
}  // namespace wg
