/*
 * Projects known points through a CameraLens view to pin down its field of view and axes, then
 * samples ShakeNoise at fixed times to check its gain, repeatability and bounds. The lens checks
 * read WorldToScreen's result, where x and y are pixels from the top left and z is negative behind
 * the camera. Nothing is drawn, and time is just a number passed in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CameraLens.h"
#include "engine/render/ShakeNoise.h"

namespace wg {
namespace {

TEST(CameraLens, FieldOfViewIsVerticalDegreesAndRightIsRight) {
    struct Case {
        float fov, aspect;
    };
    const Case cases[] = {{45, 9.0f / 16.0f}, {60, 16.0f / 9.0f}, {30, 1.0f}};
    for (const Case& c : cases) {
        CameraLens lens;
        lens.fieldOfView = c.fov;
        const CameraView v = lens.LookAt({0, 0, 0}, {0, 0, 10}, {0, 1, 0}, c.aspect);
        // Half the view's height at distance 10: a 60 degree lens gives 10 * tan(30) = 5.77, and
        // at an aspect of 16/9 the half width is 10.26.
        const float h = 10.0f * std::tan(glm::radians(c.fov) * 0.5f);
        // A point at the half-angle above the axis lands on the top edge, whatever the aspect.
        const glm::vec3 top = WorldToScreen(v, {0, h, 10}, 1000.0f * c.aspect, 1000.0f);
        EXPECT_NEAR(top.y, 0.0f, 0.5f) << c.fov;
        const glm::vec3 right = WorldToScreen(v, {h * c.aspect, 0, 10}, 1000.0f * c.aspect, 1000.0f);
        EXPECT_NEAR(right.x, 1000.0f * c.aspect, 0.5f) << "+x is on the right of a camera facing +z";
    }
    // Looking straight down (the top-down case) still has a defined screen up.
    const CameraView down = CameraLens{}.LookAt({0, 20, 0}, {0, 0, 0}, {0, 1, 0}, 1.0f);
    // Screen y grows downwards and 50 is the middle, so a smaller value is higher up.
    const glm::vec3 ahead = WorldToScreen(down, {0, 0, 5}, 100, 100);
    EXPECT_LT(ahead.y, 50.0f) << "+z shows as up on the screen";
    EXPECT_LT(WorldToScreen(down, {0, 30, 0}, 100, 100).z, 0.0f) << "behind the camera";
}

TEST(ShakeNoise, GainScalesTheShakeAndZeroStopsIt) {
    ShakeNoise n;
    for (float t : {0.0f, 0.37f, 1.5f}) {
        // The gain is still untouched here, so its starting value must give no shake at all.
        EXPECT_EQ(n.PositionOffset(t), glm::vec3(0.0f));
        EXPECT_EQ(n.RotationOffsetDegrees(t), glm::vec3(0.0f));
    }
    n.amplitudeGain = 1.0f;
    const glm::vec3 one = n.PositionOffset(0.37f);
    n.amplitudeGain = 3.0f;
    const glm::vec3 three = n.PositionOffset(0.37f);
    EXPECT_NEAR(glm::length(three - 3.0f * one), 0.0f, 1e-5f);
    EXPECT_GT(glm::length(one), 0.0f);
    EXPECT_EQ(n.PositionOffset(0.37f), three) << "repeatable";
    // Bounded by the amplitude on every axis, and it moves over time.
    n.amplitudeGain = 1.0f;
    // Sums 499 steps of 0.01, so an offset that stays within its bounds but never changes still
    // fails.
    float travelled = 0.0f;
    glm::vec3 last = n.PositionOffset(0.0f);
    for (int i = 1; i < 500; ++i) {
        const glm::vec3 p = n.PositionOffset(static_cast<float>(i) * 0.01f);
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(p[k]), n.positionAmplitude[k] + 1e-5f);
        travelled += glm::length(p - last);
        last = p;
    }
    EXPECT_GT(travelled, 1.0f);
}

}  // namespace
}  // namespace wg
