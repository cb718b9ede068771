#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>

namespace wg {

void SpatialGrid::Clear() {
    _entries.clear();
    _copies.clear();
    _start.clear();
    _scratch.clear();
    _oversized.clear();
    _items.clear();
}

void SpatialGrid::Build(float cellSize, const std::vector<uint32_t>& items, const std::vector<Aabb>& bounds) {
    _cellSize = cellSize;
    _inverseCell = 1.0f / cellSize;
    _oversized.clear();
    _items.clear();
    _copies.clear();

    // One copy per cell an item covers, and the area they occupy.
    int gx0 = INT32_MAX, gz0 = INT32_MAX, gx1 = INT32_MIN, gz1 = INT32_MIN;
    for (uint32_t item : items) {
        const Aabb& b = bounds[item];
        Entry entry{b, item, Narrow(b) ? 0u : 1u, Cell(b.min.x), Cell(b.min.z)};
        if (entry.wide && CellSpan(b) > kMaxCellsPerItem) {
            _oversized.push_back(entry);
            continue;
        }
        _items.push_back(entry);
        const int x1 = entry.wide ? Cell(b.max.x) : entry.cx;
        const int z1 = entry.wide ? Cell(b.max.z) : entry.cz;
        gx0 = std::min(gx0, entry.cx);
        gz0 = std::min(gz0, entry.cz);
        gx1 = std::max(gx1, x1);
        gz1 = std::max(gz1, z1);
        const int x0 = entry.cx;
        for (int cz = entry.cz; cz <= z1; ++cz) {
            for (int cx = x0; cx <= x1; ++cx) {
                entry.cx = cx;
                entry.cz = cz;
                _copies.push_back(entry);
            }
        }
    }
    const size_t total = _copies.size();

    // Dense when the occupied area is not much more than the copies in it.
    const int64_t area = total ? (int64_t{gx1} - gx0 + 1) * (int64_t{gz1} - gz0 + 1) : 0;
    _dense = total > 0 && area <= std::max<int64_t>(256, 4 * static_cast<int64_t>(total));
    size_t buckets;
    if (_dense) {
        _x0 = gx0;
        _z0 = gz0;
        _x1 = gx1;
        _z1 = gz1;
        _width = gx1 - gx0 + 1;
        buckets = static_cast<size_t>(area);
    } else {
        // About two buckets per copy keeps clashes rare without a large table.
        buckets = std::bit_ceil(std::max<size_t>(64, total * 2));
        _shift = 64 - std::countr_zero(buckets);
    }

    // Counting sort by bucket; copies keep their insertion order within one.
    _start.assign(buckets + 1, 0);
    _scratch.resize(total);
    for (size_t n = 0; n < total; ++n) {
        _scratch[n] = Bucket(_copies[n].cx, _copies[n].cz);
        ++_start[_scratch[n] + 1];
    }
    for (size_t i = 1; i <= buckets; ++i) _start[i] += _start[i - 1];
    _entries.resize(total);
    for (size_t n = 0; n < total; ++n) _entries[_start[_scratch[n]]++] = _copies[n];
    for (size_t i = buckets; i > 0; --i) _start[i] = _start[i - 1];
    _start[0] = 0;
}

}  // namespace wg
