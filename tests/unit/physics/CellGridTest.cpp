/*
 * Checks the grid and the radix sorts against slow but plain references: a test of all pairs of
 * boxes, and std::stable_sort. The grid hands its callbacks positions in order(), not box indices,
 * so each result is translated through order() before it is compared. Random input comes from
 * fixed seeds, which keeps a failure repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/CellGrid.h"
#include "engine/physics/RadixSort.h"

namespace wg {
namespace {

using Pairs = std::set<std::pair<uint32_t, uint32_t>>;

// The comparisons include equality, so boxes that only share an edge count as overlapping.
bool Overlap(const CellGrid::Box& a, const CellGrid::Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

// Boxes no wider than `width` spread over `spread` (a packed crowd, a few far-flung
// bodies, one square of cells around the origin where cell coordinates change sign).
std::vector<CellGrid::Box> Boxes(int n, float spread, float width, uint64_t seed) {
    RandomSource random(seed);
    std::vector<CellGrid::Box> boxes;
    for (int i = 0; i < n; ++i) {
        const float x = random.Range(-spread, spread);
        const float z = random.Range(-spread, spread);
        const float w = random.Range(0.1f, width);
        boxes.push_back({x, z, x + w, z + random.Range(0.1f, width)});
    }
    return boxes;
}

// The sweep meets every overlapping pair of narrow boxes exactly once, and a
// query every narrow box a wide one overlaps, whatever the layout.
TEST(CellGrid, SweepAndQueriesFindExactlyWhatOverlaps) {
    const struct {
        const char* what;
        int n;
        float spread;
        float cell;
    } cases[] = {
        {"a packed crowd", 800, 20.0f, 2.2f},
        {"around the origin", 200, 3.0f, 1.0f},
        {"a few far apart", 60, 50000.0f, 2.0f},
        {"one cell", 20, 0.3f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cell size is also the greatest box width, so the low corners of two overlapping
        // boxes are at most about a cell apart on either axis.
        const std::vector<CellGrid::Box> boxes = Boxes(c.n, c.spread, c.cell, 7);
        CellGrid grid;
        grid.Build(c.cell, boxes);
        ASSERT_EQ(grid.order().size(), boxes.size());

        Pairs met, expected;
        int repeats = 0;
        grid.ForEachNeighbour([&](uint32_t p, uint32_t q) {
            const uint32_t a = grid.order()[p], b = grid.order()[q];
            // The sweep may offer neighbours that do not overlap; they are dropped here, so they
            // count neither as met nor as repeats.
            if (!Overlap(boxes[a], boxes[b])) return;
            // Ordering the two indices makes (7, 3) and (3, 7) one pair. A pair already in the set
            // adds one to the repeats, which comparing the sets alone would not show.
            repeats += !met.insert({std::min(a, b), std::max(a, b)}).second;
        });
        for (uint32_t a = 0; a < boxes.size(); ++a)
            for (uint32_t b = a + 1; b < boxes.size(); ++b)
                if (Overlap(boxes[a], boxes[b])) expected.insert({a, b});
        EXPECT_EQ(met, expected);
        EXPECT_EQ(repeats, 0);

        const CellGrid::Box wide{-5.0f, -2.0f, 7.0f, 3.5f};
        std::set<uint32_t> found, inside;
        grid.Query(wide, [&](uint32_t p) {
            if (Overlap(boxes[grid.order()[p]], wide)) found.insert(grid.order()[p]);
        });
        for (uint32_t a = 0; a < boxes.size(); ++a)
            if (Overlap(boxes[a], wide)) inside.insert(a);
        EXPECT_EQ(found, inside);
    }
}

TEST(CellGrid, ItemsOfOneCellKeepTheOrderTheyWereGiven) {
    const std::vector<CellGrid::Box> boxes = {
        {0.5f, 0.5f, 1, 1}, {-3, -3, -2.5f, -2.5f}, {0.1f, 0.2f, 0.4f, 0.3f}, {0.9f, 0.1f, 1.5f, 0.5f}};
    CellGrid grid;
    grid.Build(2.0f, boxes);
    // Box 1 lies at negative coordinates, in a lower cell, so it comes first. The other three
    // start between 0 and 2 on both axes and share a cell, so they stay as 0, 2, 3.
    EXPECT_EQ(grid.order(), (std::vector<uint32_t>{1, 0, 2, 3}));
}

// Both sorts agree with a stable sort of the same keys.
TEST(RadixSort, SortsByKeyKeepingTheOrderOfEqualKeys) {
    RandomSource random(3);
    // A span of 16 gives 3000 items many equal keys, which tests stability; the largest span uses
    // nearly all 64-bit values.
    for (const uint64_t span : {uint64_t{16}, uint64_t{1} << 20, uint64_t{1} << 40, ~uint64_t{0}}) {
        SCOPED_TRACE(span);
        std::vector<KeyIndex> items;
        for (uint32_t i = 0; i < 3000; ++i) {
            const uint64_t key = (static_cast<uint64_t>(random.NextU32()) << 32 | random.NextU32()) % span;
            items.push_back({key, i});
        }
        std::vector<KeyIndex> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const KeyIndex& a, const KeyIndex& b) { return a.key < b.key; });
        std::vector<KeyIndex> scratch;
        RadixSort(items, scratch);
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) {
            ASSERT_EQ(items[i].key, expected[i].key);
            ASSERT_EQ(items[i].index, expected[i].index);
        }
        // A packed item holds key and index in one 64-bit word, so keys of full width would lose
        // their high bits in the shift.
        if (span > (uint64_t{1} << 40)) continue;
        const int bits = BitsFor(span - 1);
        std::vector<uint64_t> packed, packedScratch;
        for (const KeyIndex& k : expected) packed.push_back(k.key << kPackedIndexBits | k.index);
        std::shuffle(packed.begin(), packed.end(), std::mt19937(5));
        std::vector<uint64_t> packedExpected = packed;
        // Only the key bits are compared, so items with equal keys must keep their shuffled order
        // rather than end up sorted by index.
        std::stable_sort(packedExpected.begin(), packedExpected.end(), [](uint64_t a, uint64_t b) {
            return (a >> kPackedIndexBits) < (b >> kPackedIndexBits);
        });
        RadixSortPacked(packed, packedScratch, bits);
        EXPECT_EQ(packed, packedExpected);
    }
}

}  // namespace
}  // namespace wg
