#pragma once

#include <algorithm>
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

namespace wg {

// Values that carry an index below 2^24 in their low bits and a key of
// `keyBits` bits (at most 40) above it, sorted by key, keeping the order of
// equal keys, 11 bits a pass: half the memory of a KeyIndex and two or three
// passes for the keys of a crowd's cells or contacts.
inline constexpr int kPackedIndexBits = 24;
inline constexpr std::uint64_t kPackedIndexMask = (std::uint64_t{1} << kPackedIndexBits) - 1;
inline void RadixSortPacked(std::vector<std::uint64_t>& values, std::vector<std::uint64_t>& scratch,
                            int keyBits) {
    constexpr int kDigit = 11;
    constexpr std::uint32_t kBuckets = 1u << kDigit;
    const std::size_t n = values.size();
    if (n < 2) return;
    scratch.resize(n);
    std::array<std::uint32_t, kBuckets> count;
    for (int shift = kPackedIndexBits; shift < kPackedIndexBits + keyBits; shift += kDigit) {
        std::fill(count.begin(), count.end(), 0u);
        for (std::uint64_t v : values) ++count[(v >> shift) & (kBuckets - 1)];
        if (count[(values[0] >> shift) & (kBuckets - 1)] == n) continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& c : count) {
            const std::uint32_t here = c;
            c = sum;
            sum += here;
        }
        for (std::uint64_t v : values) scratch[count[(v >> shift) & (kBuckets - 1)]++] = v;
        values.swap(scratch);
    }
}

// How many bits hold `v`.
inline int BitsFor(std::uint64_t v) {
    int bits = 0;
    while (v >> bits) ++bits;
    return bits;
}

}  // namespace wg
