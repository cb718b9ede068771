/*
 * Checks a registry that maps names to values and gives each entry an index in the order of
 * adding. Lookup goes by exact name and gives a null pointer or -1 on a miss, while the list of
 * names comes back sorted. A second entry under a taken name ends the process.
 */
#include <gtest/gtest.h>

#include "engine/core/NamedRegistry.h"

namespace wg {
namespace {

TEST(NamedRegistry, FindsByNameKeepsIndicesAndListsNamesAlphabetically) {
    NamedRegistry<int> registry("thing");
    EXPECT_EQ(registry.Add("shield", 3), 0u);
    EXPECT_EQ(registry.Add("axe", 1), 1u);
    EXPECT_EQ(registry.Add("melee", 2), 2u);
    const int* axe = registry.Find("axe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(*axe, 1);
    // A hundred more entries force the storage to grow, which would expose a pointer that moved.
    for (int i = 0; i < 100; ++i) registry.Add("filler" + std::to_string(i), i);
    EXPECT_EQ(registry.Find("axe"), axe) << "entries never move";
    EXPECT_EQ(registry.IndexOf("melee"), 2);
    EXPECT_EQ(registry.NameAt(2), "melee");
    EXPECT_EQ(registry.at(0), 3);
    for (const char* unknown : {"", "Axe", "axe ", "sword"}) {
        EXPECT_EQ(registry.Find(unknown), nullptr) << unknown;
        EXPECT_EQ(registry.IndexOf(unknown), -1) << unknown;
    }
    const std::vector<std::string> names = registry.Names();
    ASSERT_EQ(names.size(), 103u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.front(), "axe");
    EXPECT_EQ(names.back(), "shield");
}

TEST(NamedRegistry, ANameGivenTwiceStopsTheProgramNamingIt) {
    // This style runs the death test in a freshly started process rather than a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            NamedRegistry<int> registry("picture");
            registry.Add("coin", 1);
            registry.Add("coin", 2);
        },
        "Two pictures are registered as \"coin\"");
}

}  // namespace
}  // namespace wg
