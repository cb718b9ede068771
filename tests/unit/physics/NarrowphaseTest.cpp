#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/WorldShape.h"

namespace wg {
namespace {

WorldShape Sphere(glm::vec3 at, float r) {
    return WorldShape::Place(ShapeDesc::Sphere(r), at, glm::quat(1, 0, 0, 0));
}
WorldShape Capsule(glm::vec3 at, float r, float h, glm::quat q = glm::quat(1, 0, 0, 0)) {
    return WorldShape::Place(ShapeDesc::Capsule(r, h), at, q);
}
WorldShape Box(glm::vec3 at, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
    return WorldShape::Place(ShapeDesc::Box(size), at, QuatFromEuler(euler));
}

TEST(Narrowphase, DepthAndNormalOfEachPairOfShapes) {
    struct Case {
        const char* what;
        WorldShape a, b;
        bool touch;
        float depth;       // checked when touching
        glm::vec3 normal;  // from a towards b
    };
    const Case cases[] = {
        {"spheres apart", Sphere({0, 0, 0}, 0.5f), Sphere({1.2f, 0, 0}, 0.5f), false, 0, {}},
        {"spheres overlap", Sphere({0, 0, 0}, 0.5f), Sphere({0.8f, 0, 0}, 0.5f), true, 0.2f, {1, 0, 0}},
        {"capsules side by side",
         Capsule({0, 1, 0}, 0.5f, 2),
         Capsule({0, 1, 0.9f}, 0.5f, 2),
         true,
         0.1f,
         {0, 0, 1}},
        // Height ranges overlap: the gap is horizontal, however far apart the centres are in height.
        {"capsules offset in height",
         Capsule({0, 0, 0}, 0.5f, 4),
         Capsule({0.6f, 1.5f, 0}, 0.5f, 2),
         true,
         0.4f,
         {1, 0, 0}},
        {"capsule over capsule",
         Capsule({0, 0, 0}, 0.5f, 2),
         Capsule({0, 1.9f, 0}, 0.5f, 2),
         true,
         0.1f,
         {0, 1, 0}},
        {"capsule stays upright when turned",
         Capsule({0, 0, 0}, 0.5f, 4, QuatFromEuler({90, 0, 0})),
         Sphere({0, 2.3f, 0}, 0.5f),
         true,
         0.2f,
         {0, 1, 0}},
        {"capsule resting on ground",
         Capsule({3, 0.99f, 7}, 0.5f, 2),
         Box({0, -0.5f, 0}, {400, 1, 400}),
         true,
         0.01f,
         {0, -1, 0}},
        {"capsule against box edge",
         Capsule({1.5f, 0, 1.5f}, 0.8f, 2),
         Box({0, 0, 0}, {2, 2, 2}),
         true,
         0.8f - std::sqrt(0.5f),
         {-std::sqrt(0.5f), 0, -std::sqrt(0.5f)}},
        // Turned 45 degrees about the vertical, the box's corner reaches x = sqrt(2).
        {"sphere near turned box corner",
         Sphere({1.8f, 0, 0}, 0.5f),
         Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
         true,
         0.5f - (1.8f - std::sqrt(2.0f)),
         {-1, 0, 0}},
        {"sphere misses unturned box",
         Sphere({1.8f, 0, 1.8f}, 0.5f),
         Box({0, 0, 0}, {2, 2, 2}),
         false,
         0,
         {}},
        // A box tilted about x: the sphere above meets its top face, whose normal leans.
        {"sphere on tilted box", Sphere({0, 1.4f, 0}, 0.5f), Box({0, 0, 0}, {2, 2, 2}, {30, 0, 0}), true,
         0.5f - (1.4f * std::cos(glm::radians(30.0f)) - 1.0f), -(QuatFromEuler({30, 0, 0}) * axis::up)},
        // The sphere leaves through the nearest face, +x: the normal towards the box is -x.
        {"sphere centre inside box",
         Sphere({0.9f, 0, 0}, 0.3f),
         Box({0, 0, 0}, {2, 2, 2}),
         true,
         0.4f,
         {-1, 0, 0}},
        {"boxes overlap", Box({0, 0, 0}, {2, 2, 2}), Box({1.9f, 0.5f, 0}, {2, 2, 2}), true, 0.1f, {1, 0, 0}},
        // Corners face each other along x, reaching sqrt(2) each; the boxes part
        // first along their faces' normals, at 45 degrees.
        {"turned boxes apart",
         Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
         Box({2.9f, 0, 0}, {2, 2, 2}, {0, 45, 0}),
         false,
         0,
         {}},
        {"turned boxes corner to corner",
         Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
         Box({2.7f, 0, 0}, {2, 2, 2}, {0, 45, 0}),
         true,
         2.0f - 2.7f * std::sqrt(0.5f),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContactGeometry g;
        const bool touch = Collide(c.a, c.b, 0.0f, g);
        ASSERT_EQ(touch, c.touch);
        if (!touch) continue;
        EXPECT_NEAR(g.depth, c.depth, 1e-4f);
        if (std::string(c.what) == "turned boxes corner to corner") {
            // Either face turned towards the other box will do.
            EXPECT_NEAR(g.normal.x, std::sqrt(0.5f), 1e-4f);
            EXPECT_NEAR(std::fabs(g.normal.z), std::sqrt(0.5f), 1e-4f);
            continue;
        }
        EXPECT_NEAR(glm::length(g.normal - c.normal), 0.0f, 1e-4f);

        // Swapped, the same contact seen from the other side.
        ContactGeometry back;
        ASSERT_TRUE(Collide(c.b, c.a, 0.0f, back));
        EXPECT_NEAR(back.depth, c.depth, 1e-4f);
        EXPECT_NEAR(glm::length(back.normal + c.normal), 0.0f, 1e-4f);
    }
}

TEST(Narrowphase, SkinCountsNearShapesAsTouchingWithANegativeDepth) {
    ContactGeometry g;
    EXPECT_FALSE(Collide(Sphere({0, 0, 0}, 0.5f), Sphere({1.05f, 0, 0}, 0.5f), 0.01f, g));
    ASSERT_TRUE(Collide(Sphere({0, 0, 0}, 0.5f), Sphere({1.005f, 0, 0}, 0.5f), 0.01f, g));
    EXPECT_NEAR(g.depth, -0.005f, 1e-5f);
    ASSERT_TRUE(Collide(Box({0, 0, 0}, {1, 1, 1}), Box({1.005f, 0, 0}, {1, 1, 1}), 0.01f, g));
    EXPECT_NEAR(g.depth, -0.005f, 1e-5f);
}

TEST(Narrowphase, CoincidentCentresStillGiveAFixedDirection) {
    ContactGeometry g;
    ASSERT_TRUE(Collide(Capsule({2, 1, 2}, 0.5f, 2), Capsule({2, 1, 2}, 0.5f, 2), 0.0f, g));
    EXPECT_NEAR(glm::length(g.normal), 1.0f, 1e-6f);
    EXPECT_NEAR(g.depth, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace wg
