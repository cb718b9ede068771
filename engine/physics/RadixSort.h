#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace wg {

// A 64-bit sort key and the index of what it stands for.
struct KeyIndex {
    std::uint64_t key;
    std::uint32_t index;
};

// Sorts by key, keeping the order of equal keys, in a pass over the items for
// each byte that is not the same in every key: the physics sorts tens of
// thousands of cells and contacts a step, whose keys differ in a few bytes.
inline void RadixSort(std::vector<KeyIndex>& items, std::vector<KeyIndex>& scratch) {
    const std::size_t n = items.size();
    if (n < 2) return;
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const KeyIndex& item : items)
        for (int b = 0; b < 8; ++b) ++counts[b][(item.key >> (8 * b)) & 0xff];
    scratch.resize(n);
    for (int b = 0; b < 8; ++b) {
        std::array<std::uint32_t, 256>& count = counts[b];
        if (count[(items[0].key >> (8 * b)) & 0xff] == n) continue;  // the same byte everywhere
        std::uint32_t sum = 0;
        for (std::uint32_t& c : count) {
            const std::uint32_t here = c;
            c = sum;
            sum += here;
        }
        for (const KeyIndex& item : items) scratch[count[(item.key >> (8 * b)) & 0xff]++] = item;
        items.swap(scratch);
    }
}

}  // namespace wg
