#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>

namespace wg {

void SpatialGrid::Clear() {
    entries_.clear();
    start_.clear();
    scratch_.clear();
    oversized_.clear();
    items_.clear();
}

void SpatialGrid::Build(float cellSize, const std::vector<uint32_t>& items, const std::vector<Aabb>& bounds) {
    cellSize_ = cellSize;
    inverseCell_ = 1.0f / cellSize;
    oversized_.clear();
    items_.clear();
    scratch_.clear();

    // First pass: which bucket each insertion goes to, and how many per bucket.
    for (uint32_t item : items) {
        const Aabb& b = bounds[item];
        const Entry entry{b, item, Narrow(b) ? 0u : 1u, Cell(b.min.x), Cell(b.min.z)};
        if (!entry.wide) {
            items_.push_back(entry);
            continue;
        }
        if (CellSpan(b) > kMaxCellsPerItem) {
            oversized_.push_back(entry);
            continue;
        }
        items_.push_back(entry);
    }
    size_t total = 0;
    for (const Entry& e : items_) total += e.wide ? static_cast<size_t>(CellSpan(e.bounds)) : 1;

    // About two buckets per entry keeps clashes rare without a large table.
    const size_t buckets = std::bit_ceil(std::max<size_t>(64, total * 2));
    shift_ = 64 - std::countr_zero(buckets);
    start_.assign(buckets + 1, 0);
    scratch_.resize(total);
    size_t n = 0;
    for (const Entry& e : items_) {
        const Aabb& b = e.bounds;
        if (!e.wide) {
            const uint32_t bucket = Bucket(e.cx, e.cz);
            scratch_[n++] = bucket;
            ++start_[bucket + 1];
            continue;
        }
        const int x0 = Cell(b.min.x), x1 = Cell(b.max.x);
        const int z0 = Cell(b.min.z), z1 = Cell(b.max.z);
        for (int cz = z0; cz <= z1; ++cz) {
            for (int cx = x0; cx <= x1; ++cx) {
                const uint32_t bucket = Bucket(cx, cz);
                scratch_[n++] = bucket;
                ++start_[bucket + 1];
            }
        }
    }
    for (size_t i = 1; i <= buckets; ++i) start_[i] += start_[i - 1];

    // Second pass fills in insertion order; start_[b] walks forward and is
    // restored after.
    entries_.resize(total);
    n = 0;
    for (const Entry& e : items_) {
        const size_t cells = e.wide ? static_cast<size_t>(CellSpan(e.bounds)) : 1;
        for (size_t c = 0; c < cells; ++c) entries_[start_[scratch_[n++]]++] = e;
    }
    for (size_t i = buckets; i > 0; --i) start_[i] = start_[i - 1];
    start_[0] = 0;
}

}  // namespace wg
