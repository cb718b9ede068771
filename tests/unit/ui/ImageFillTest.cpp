#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ImageFill.h"

namespace wg {
namespace {

// Area of a fan polygon (shoelace over the outline).
float Area(const std::vector<glm::vec2>& pts) {
    float a = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) * 0.5f;
}

const UiRect kSquare{{0, 0}, {100, 100}};

TEST(RadialFill, QuartersAndEighthsCoverTheExpectedShare) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        float area;
        glm::vec2 inside, outside;
    };
    const Case cases[] = {
        // From the top clockwise, a quarter is the top-right quadrant.
        {FillOrigin::Top, true, 0.25f, 2500, {75, 75}, {25, 75}},
        // Counter-clockwise from the top, the top-left quadrant.
        {FillOrigin::Top, false, 0.25f, 2500, {25, 75}, {75, 75}},
        // From the bottom clockwise the sweep goes to the left side first.
        {FillOrigin::Bottom, true, 0.25f, 2500, {25, 25}, {75, 25}},
        {FillOrigin::Right, true, 0.5f, 5000, {50, 10}, {50, 90}},
        {FillOrigin::Left, true, 0.5f, 5000, {50, 90}, {50, 10}},
        // An eighth from the top ends exactly at the top-right corner.
        {FillOrigin::Top, true, 0.125f, 1250, {60, 95}, {95, 60}},
        {FillOrigin::Top, true, 0.75f, 7500, {25, 25}, {25, 75}},
    };
    for (const Case& c : cases) {
        const FillSpec fill{FillMethod::Radial360, c.origin, c.clockwise, c.amount};
        const auto pts = FillPolygon(kSquare, fill);
        EXPECT_NEAR(Area(pts), c.area, 1.0f)
            << "origin " << static_cast<int>(c.origin) << " amount " << c.amount;
        EXPECT_TRUE(FillCovers(kSquare, fill, c.inside)) << c.amount;
        EXPECT_FALSE(FillCovers(kSquare, fill, c.outside)) << c.amount;
        EXPECT_EQ(pts.front(), kSquare.Center()) << "radial fills fan out from the centre";
    }
}

TEST(RadialFill, EmptyFullAndOutOfRangeAmounts) {
    FillSpec fill{FillMethod::Radial360, FillOrigin::Top, true, 0.0f};
    EXPECT_TRUE(FillPolygon(kSquare, fill).empty());
    EXPECT_FALSE(FillCovers(kSquare, fill, {75, 75}));
    fill.amount = -0.5f;
    EXPECT_TRUE(FillPolygon(kSquare, fill).empty());
    for (float amount : {1.0f, 3.0f}) {
        fill.amount = amount;
        EXPECT_NEAR(Area(FillPolygon(kSquare, fill)), 10000.0f, 1.0f) << amount;
        EXPECT_TRUE(FillCovers(kSquare, fill, {1, 99}));
    }
    // Nearly full leaves only a sliver next to the origin uncovered.
    fill.amount = 0.99f;
    const float sliver = 0.5f * 50.0f * 50.0f * std::tan(0.01f * 6.2831853f);
    EXPECT_NEAR(Area(FillPolygon(kSquare, fill)), 10000.0f - sliver, 1.0f);
    EXPECT_FALSE(FillCovers(kSquare, fill, {49, 99}));
}

TEST(RadialFill, FollowsTheAngleOnWideRectangles) {
    // On a 200 x 100 bar an eighth from the top reaches x = 150 on the top edge (45 degrees),
    // not the corner.
    const UiRect wide{{0, 0}, {200, 100}};
    const auto pts = FillPolygon(wide, {FillMethod::Radial360, FillOrigin::Top, true, 0.125f});
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_NEAR(pts.back().x, 150.0f, 0.01f);
    EXPECT_NEAR(pts.back().y, 100.0f, 0.01f);
}

TEST(LinearFill, CutsFromTheOriginEdge) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        UiRect expected;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {{0, 0}, {30, 100}}},
        {FillMethod::Horizontal, FillOrigin::Right, {{70, 0}, {100, 100}}},
        {FillMethod::Vertical, FillOrigin::Bottom, {{0, 0}, {100, 30}}},
        {FillMethod::Vertical, FillOrigin::Top, {{0, 70}, {100, 100}}},
    };
    for (const Case& c : cases) {
        const FillSpec fill{c.method, c.origin, true, 0.3f};
        const auto pts = FillPolygon(kSquare, fill);
        ASSERT_EQ(pts.size(), 4u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(pts[0][k], c.expected.min[k], 1e-3f);
            EXPECT_NEAR(pts[2][k], c.expected.max[k], 1e-3f);
        }
        EXPECT_TRUE(FillCovers(kSquare, fill, c.expected.Center()));
        EXPECT_FALSE(FillCovers(kSquare, fill, glm::vec2(100, 100) - c.expected.Center()));
    }
}

}  // namespace
}  // namespace wg
