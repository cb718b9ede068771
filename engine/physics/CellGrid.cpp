#include "engine/physics/CellGrid.h"

namespace wg {

void CellGrid::Build(float cellSize, const std::vector<Box>& boxes) {
    _cellSize = cellSize;
    _inverseCell = 1.0f / cellSize;
    _keys.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Biased to unsigned, so the keys sort as the cells do: by row, then along it.
        const auto cx = static_cast<std::uint32_t>(CellOf(boxes[i].minX)) ^ 0x80000000u;
        const auto cz = static_cast<std::uint32_t>(CellOf(boxes[i].minZ)) ^ 0x80000000u;
        _keys[i] = {(std::uint64_t{cz} << 32) | cx, static_cast<std::uint32_t>(i)};
    }
    RadixSort(_keys, _scratch);
    _order.resize(_keys.size());
    _cells.clear();
    for (std::uint32_t p = 0; p < _keys.size(); ++p) {
        _order[p] = _keys[p].index;
        if (p == 0 || _keys[p].key != _keys[p - 1].key) {
            const int cx = static_cast<int>(static_cast<std::uint32_t>(_keys[p].key) ^ 0x80000000u);
            const int cz = static_cast<int>(static_cast<std::uint32_t>(_keys[p].key >> 32) ^ 0x80000000u);
            _cells.push_back({cx, cz, p, p + 1});
        } else {
            _cells.back().end = p + 1;
        }
    }
}

}  // namespace wg
