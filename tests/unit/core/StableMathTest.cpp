/*
 * Holds the stable math functions to exact float results. Sine, cosine, their inverses, the
 * exponential and atan2 are compared with the standard double versions rounded to float, over
 * sampled ranges plus special values. Inputs outside a function's domain or range are checked
 * apart. The quaternion functions are compared with GLM's within a small tolerance instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/StableMath.h"

namespace wg {
namespace {

// Arguments across the ranges the game feeds: small angles, whole turns, a few hundred
// radians of a clock, and values at the edges of each function's domain.
std::vector<float> Arguments(float low, float high, int count) {
    std::vector<float> out;
    // Both ends are included, giving count + 1 points. For -400 to 400 in 20011 steps they lie
    // about 0.04 apart.
    for (int i = 0; i <= count; ++i) out.push_back(low + (high - low) * static_cast<float>(i) / count);
    for (float v : {0.0f, -0.0f, 1e-7f, -1e-7f, 0.5f, 1.0f, -1.0f, 3.1415927f, 1.5707964f, 0.7853982f})
        if (v >= low && v <= high) out.push_back(v);
    return out;
}

// The float nearest the true value (the double functions err far below a float's step),
// so the stable ones are held to the correctly rounded result, not to a tolerance.
TEST(StableMath, GivesTheCorrectlyRoundedFloat) {
    struct Case {
        const char* name;
        float (*stable)(float);
        double (*exact)(double);
        float low, high;
    };
    const Case cases[] = {
        {"Sin", stable::Sin, [](double x) { return std::sin(x); }, -400.0f, 400.0f},
        {"Cos", stable::Cos, [](double x) { return std::cos(x); }, -400.0f, 400.0f},
        {"Asin", stable::Asin, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
        {"Acos", stable::Acos, [](double x) { return std::acos(x); }, -1.0f, 1.0f},
        {"Exp", stable::Exp, [](double x) { return std::exp(x); }, -80.0f, 80.0f},
    };
    for (const Case& c : cases) {
        int wrong = 0;
        for (float x : Arguments(c.low, c.high, 20011)) {
            const float want = static_cast<float>(c.exact(x));
            // The short-circuit counts a mismatch only when there is one, and reports just the
            // first three, so a broken function does not flood the output while the total stays
            // exact.
            if (c.stable(x) != want && ++wrong <= 3)
                ADD_FAILURE() << c.name << "(" << x << ") = " << c.stable(x) << ", want " << want;
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(StableMath, Atan2KeepsTheQuadrantsAndTheSignedZeros) {
    for (float y : Arguments(-50.0f, 50.0f, 211))
        for (float x : Arguments(-50.0f, 50.0f, 97)) {
            const float want = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
            ASSERT_EQ(stable::Atan2(y, x), want) << "atan2(" << y << ", " << x << ")";
        }
    const float inf = std::numeric_limits<float>::infinity();
    struct Edge {
        float y, x;
    };
    // Signs of zero and infinity pick the quadrant here: (0, -0) gives pi, (-0, -0) gives -pi, and
    // (inf, -inf) gives three quarters of pi.
    for (const Edge& e : {Edge{0.0f, -0.0f}, Edge{-0.0f, -0.0f}, Edge{-0.0f, 1.0f}, Edge{1.0f, inf},
                          Edge{inf, -inf}, Edge{-5.0f, -inf}})
        EXPECT_EQ(stable::Atan2(e.y, e.x), std::atan2(e.y, e.x)) << "atan2(" << e.y << ", " << e.x << ")";
}

TEST(StableMath, OutOfRangeAndOverflowAsTheStandardOnes) {
    EXPECT_TRUE(std::isnan(stable::Asin(1.0001f)));
    EXPECT_TRUE(std::isnan(stable::Acos(-2.0f)));
    EXPECT_TRUE(std::isnan(stable::Exp(std::numeric_limits<float>::quiet_NaN())));
    // e^100 is about 2.7e43, above the largest float of about 3.4e38. e^-200 lies below the
    // smallest subnormal float, so it becomes zero.
    EXPECT_EQ(stable::Exp(100.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(stable::Exp(-200.0f), 0.0f);
    EXPECT_EQ(stable::Exp(0.0f), 1.0f);
}

TEST(StableMath, RotationsMatchGlms) {
    const glm::vec3 axis = glm::normalize(glm::vec3(0.3f, 1.0f, -0.2f));
    for (float a : Arguments(-7.0f, 7.0f, 97)) {
        const glm::quat want = glm::angleAxis(a, axis);
        const glm::quat got = stable::AngleAxis(a, axis);
        // Comparing component by component also fixes the sign: a quaternion and its negation are
        // the same rotation but would fail here.
        for (int i = 0; i < 4; ++i) ASSERT_NEAR(got[i], want[i], 2e-7f) << a;
    }
    const glm::quat from = glm::angleAxis(0.4f, axis);
    const glm::quat to = glm::angleAxis(-2.9f, glm::vec3(1, 0, 0));
    // Both ends are included because t of 0 and 1 must give back the two input rotations.
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        const glm::quat want = glm::slerp(from, to, t);
        const glm::quat got = stable::Slerp(from, to, t);
        for (int i = 0; i < 4; ++i) ASSERT_NEAR(got[i], want[i], 1e-6f) << t;
    }
    // The same rotation both ends: no division by a vanishing sine.
    const glm::quat same = stable::Slerp(from, from, 0.5f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(same[i], from[i], 1e-7f);
}

}  // namespace
}  // namespace wg
