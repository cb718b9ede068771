#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/RadixSort.h"

namespace wg {

// Boxes in the ground plane (x, z) sorted by the cell of a uniform grid that
// holds their lower corner. Two boxes no wider than a cell can overlap only
// when their cells are neighbours, so sweeping each cell against itself and
// its four neighbours ahead (east, and the three north of it) meets every
// such pair once, reading the boxes in the order they lie in memory. Wider
// boxes look the narrow ones up with Query. Height is left to the caller.
//
// Build gives the order the caller should lay its items out in; the sweep and
// the queries then speak of places in that order. Items in one cell keep the
// order they were given in, so every sweep repeats exactly.
class CellGrid {
public:
    struct Box {
        float minX, minZ, maxX, maxZ;
    };

    void Build(float cellSize, const std::vector<Box>& boxes);
    // order()[place] is the index (into the boxes given) of the item at that place.
    const std::vector<std::uint32_t>& order() const { return _order; }
    float cellSize() const { return _cellSize; }

    // visit(p, q) for every two places p < q whose cells are the same or neighbours.
    template <class Visit>
    void ForEachNeighbour(Visit&& visit) const;
    // visit(p) for every place whose box may overlap `box`.
    template <class Visit>
    void Query(const Box& box, Visit&& visit) const;

private:
    struct Cell {
        int cx, cz;
        std::uint32_t begin, end;  // places
    };

    int CellOf(float v) const {
        // Clamped (and NaN-safe) so a body flung far away cannot overflow.
        float c = std::floor(v * _inverseCell);
        if (!(c > -1e9f)) c = -1e9f;
        if (c > 1e9f) c = 1e9f;
        return static_cast<int>(c);
    }
    static bool Before(const Cell& c, int cz, int cx) { return c.cz < cz || (c.cz == cz && c.cx < cx); }
    // The first cell at or after (cz, cx).
    std::size_t Seek(int cz, int cx) const {
        return static_cast<std::size_t>(
            std::partition_point(_cells.begin(), _cells.end(),
                                 [&](const Cell& c) { return Before(c, cz, cx); }) -
            _cells.begin());
    }

    float _cellSize = 1.0f;
    float _inverseCell = 1.0f;
    std::vector<Cell> _cells;  // ascending (cz, cx)
    std::vector<std::uint32_t> _order;
    std::vector<KeyIndex> _keys;
    std::vector<KeyIndex> _scratch;
};

template <class Visit>
void CellGrid::ForEachNeighbour(Visit&& visit) const {
    auto across = [&](const Cell& a, const Cell& b) {
        for (std::uint32_t p = a.begin; p < a.end; ++p)
            for (std::uint32_t q = b.begin; q < b.end; ++q) visit(p, q);
    };
    std::size_t up = 0;  // the first cell of the row above that may neighbour this one
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const Cell& c = _cells[i];
        for (std::uint32_t p = c.begin; p < c.end; ++p)
            for (std::uint32_t q = p + 1; q < c.end; ++q) visit(p, q);
        if (i + 1 < _cells.size() && _cells[i + 1].cz == c.cz && _cells[i + 1].cx == c.cx + 1)
            across(c, _cells[i + 1]);
        while (up < _cells.size() && Before(_cells[up], c.cz + 1, c.cx - 1)) ++up;
        for (std::size_t j = up; j < _cells.size() && _cells[j].cz == c.cz + 1 && _cells[j].cx <= c.cx + 1;
             ++j)
            across(c, _cells[j]);
    }
}

template <class Visit>
void CellGrid::Query(const Box& box, Visit&& visit) const {
    if (_cells.empty()) return;
    // A narrow box's lower corner lies at most a cell before any box it overlaps.
    const int x0 = CellOf(box.minX - _cellSize);
    const int x1 = CellOf(box.maxX);
    const int z0 = std::max(CellOf(box.minZ - _cellSize), _cells.front().cz);
    const int z1 = std::min(CellOf(box.maxZ), _cells.back().cz);
    for (int cz = z0; cz <= z1; ++cz) {
        for (std::size_t i = Seek(cz, x0); i < _cells.size() && _cells[i].cz == cz && _cells[i].cx <= x1; ++i)
            for (std::uint32_t p = _cells[i].begin; p < _cells[i].end; ++p) visit(p);
    }
}

}  // namespace wg
