/*
 * Groups boxes into square cells on the x/z plane by their minimum corner. Build leaves box
 * indices in _order, sorted by cell, and gives each occupied cell an entry in _cells with its
 * coordinates and its range in _order, end not included.
 */
#include "engine/physics/CellGrid.h"

#include <climits>

namespace wg {

void CellGrid::Build(float cellSize, const std::vector<Box>& boxes) {
    _cellSize = cellSize;
    _inverseCell = 1.0f / cellSize;
    _keys.resize(boxes.size());
    _order.resize(boxes.size());
    _cells.clear();
    if (boxes.empty()) return;
    // Keys count from the lowest cell, so a crowd's keys differ in few bytes
    // and the sort makes few passes.
    int x0 = INT32_MAX, z0 = INT32_MAX;
    for (const Box& b : boxes) {
        x0 = std::min(x0, CellOf(b.minX));
        z0 = std::min(z0, CellOf(b.minZ));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Subtracted in 64 bits, since cells far apart on either side of zero could overflow an
        // int.
        const auto cx = static_cast<std::uint32_t>(int64_t{CellOf(boxes[i].minX)} - x0);
        const auto cz = static_cast<std::uint32_t>(int64_t{CellOf(boxes[i].minZ)} - z0);
        _keys[i] = {(std::uint64_t{cz} << 32) | cx, static_cast<std::uint32_t>(i)};
    }
    RadixSort(_keys, _scratch);
    for (std::uint32_t p = 0; p < _keys.size(); ++p) {
        _order[p] = _keys[p].index;
        // Sorting puts equal keys side by side, so a changed key opens a new cell: keys 5, 5, 9
        // give the ranges 0 to 2 and 2 to 3.
        if (p == 0 || _keys[p].key != _keys[p - 1].key) {
            const int cx = static_cast<int>(int64_t{static_cast<std::uint32_t>(_keys[p].key)} + x0);
            const int cz = static_cast<int>(int64_t{static_cast<std::uint32_t>(_keys[p].key >> 32)} + z0);
            _cells.push_back({cx, cz, p, p + 1});
        } else {
            _cells.back().end = p + 1;
        }
    }
}

}  // namespace wg
