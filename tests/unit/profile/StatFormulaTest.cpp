#include "game/profile/StatFormula.h"

#include <gtest/gtest.h>

#include <limits>

namespace wg {
namespace {

TEST(StatFormulaTest, LevelsZeroToThree) {
    struct Case {
        float level;
        float expected;
    };
    // b = 100, m = 1.1, p = 0.2.
    const Case cases[] = {{0, 100.0f}, {1, 110.0f}, {2, 130.0f}, {3, 150.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(StatFormula::Compute(100.0f, 0.2f, c.level, 1.1f), c.expected) << c.level;
    }
    // m = 1, p = 0.1: level 3 is 1.2 times the base.
    EXPECT_FLOAT_EQ(StatFormula::Compute(50.0f, 0.1f, 3.0f, 1.0f), 60.0f);
}

TEST(StatFormulaTest, LevelZeroIsTheBaseAndLevelOneIgnoresTheIncrement) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(StatFormula::Compute(0.1f, nan, 0.0f, nan), 0.1f);
    EXPECT_EQ(StatFormula::Compute(0.1f, 123.0f, 0.0f, 9.0f), 0.1f);
    EXPECT_EQ(StatFormula::Compute(0.3f, nan, 1.0f, 1.1f), 1.1f * 0.3f);
    EXPECT_EQ(StatFormula::Compute(0.3f, 5.0f, 1.0f, 1.1f), StatFormula::Compute(0.3f, 0.0f, 1.0f, 1.1f));
}

TEST(StatFormulaTest, StepsRoundInTheStatedOrder) {
    // ((26 - 1) × 0.7 + 1.2) × 100 rounded to 32 bits after every step. The
    // distributed form (… × b + m × b) gives 1870 and a fused multiply-add
    // 1869.9999; only the stated order gives this value.
    EXPECT_EQ(StatFormula::Compute(100.0f, 0.7f, 26.0f, 1.2f), 1870.0001220703125f);
}

TEST(StatFormulaTest, ApplyReadsTheBasicModifierOfTheRecord) {
    UpgradePerLevel upgrades;
    upgrades.basicModifier = 1.5f;
    upgrades.MaxHealth = 0.25f;
    float stat = -1.0f;
    StatFormula::Apply(stat, 80.0f, upgrades.MaxHealth, 3.0f, upgrades);
    EXPECT_FLOAT_EQ(stat, 160.0f);
}

// Health and regeneration add their increment per level whatever the base, a base of
// 0 included; no level, or a level below 1 from an edited file, is the base.
TEST(StatFormulaTest, AddedStatsGainTheIncrementAtEveryLevel) {
    struct Case {
        float base, perLevel, level, expected;
    };
    for (const Case c :
         {Case{100, 20, 0, 100}, Case{100, 20, 1, 120}, Case{100, 20, 10, 300}, Case{0, 0.3f, 1, 0.3f},
          Case{0.3f, 0.3f, 3, 1.2f}, Case{5, 0.3f, 2, 5.6f}, Case{100, 20, -4, 100}})
        EXPECT_FLOAT_EQ(StatFormula::Added(c.base, c.perLevel, c.level), c.expected)
            << c.base << " + " << c.level << " x " << c.perLevel;
}

}  // namespace
}  // namespace wg
