#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace wg {

// A uniform grid over the ground plane (x, z), rebuilt by counting sort. An
// item no wider than a cell sits only in the cell of its lower corner
// (queries look one cell further back); a wider one sits in every cell it
// covers and is reported from the first cell it shares with the query. Items
// keep their insertion order inside a cell, so queries repeat exactly. Cells
// are a dense array over the occupied area when that is compact (a crowd),
// and a hashed table otherwise (a few bodies flung far apart). Height is left
// to the bounds test: the game is played on a plane.
class SpatialGrid {
public:
    // `items` are indices into `bounds`.
    void Build(float cellSize, const std::vector<uint32_t>& items, const std::vector<Aabb>& bounds);
    void Clear();
    bool empty() const { return _entries.empty() && _oversized.empty(); }

    // Calls visit(item) once for each item whose bounds overlap `box`.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const;

private:
    struct Entry {
        Aabb bounds;
        uint32_t item;
        uint32_t wide;  // sits in several cells
        int cx;         // the cell this copy sits in
        int cz;
    };

    int Cell(float v) const {
        // Clamped (and NaN-safe) so a body flung far away cannot overflow.
        float c = std::floor(v * _inverseCell);
        if (!(c > -1e9f)) c = -1e9f;
        if (c > 1e9f) c = 1e9f;
        return static_cast<int>(c);
    }
    int64_t CellSpan(const Aabb& b) const {
        return (int64_t{Cell(b.max.x)} - Cell(b.min.x) + 1) * (int64_t{Cell(b.max.z)} - Cell(b.min.z) + 1);
    }
    bool Narrow(const Aabb& b) const {
        return b.max.x - b.min.x <= _cellSize && b.max.z - b.min.z <= _cellSize;
    }
    uint32_t Bucket(int cx, int cz) const {
        if (_dense) return static_cast<uint32_t>((cz - _z0) * _width + (cx - _x0));
        // Fibonacci hashing: the top bits of the product mix both coordinates well.
        const uint64_t key = (uint64_t{static_cast<uint32_t>(cx)} << 32) | static_cast<uint32_t>(cz);
        return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> _shift);
    }
    // A wide item's copy answers only from the first cell it shares with the query.
    bool FirstShared(const Entry& e, const Aabb& box) const {
        return Cell(std::fmax(e.bounds.min.x, box.min.x)) == e.cx &&
               Cell(std::fmax(e.bounds.min.z, box.min.z)) == e.cz;
    }

    static constexpr int64_t kMaxCellsPerItem = 256;  // wider items go on a list every query sees

    float _cellSize = 2.0f;
    float _inverseCell = 0.5f;
    bool _dense = false;
    int _x0 = 0, _z0 = 0, _x1 = -1, _z1 = -1;  // dense: the cells held
    int _width = 0;
    int _shift = 58;               // hashed: 64 - log2(bucket count)
    std::vector<uint32_t> _start;  // bucket b holds _entries[_start[b], _start[b + 1])
    std::vector<Entry> _entries;
    std::vector<Entry> _copies;      // one per cell covered, in insertion order
    std::vector<uint32_t> _scratch;  // bucket of each copy
    std::vector<Entry> _oversized;
    std::vector<Entry>
        _items;  // one entry per gridded item, for queries wider than the grid is worth walking
};

template <class Visit>
void SpatialGrid::Query(const Aabb& box, Visit&& visit) const {
    for (const Entry& e : _oversized)
        if (box.Overlaps(e.bounds)) visit(e.item);
    if (_entries.empty()) return;
    if (CellSpan(box) > static_cast<int64_t>(_entries.size())) {
        for (const Entry& e : _items)
            if (box.Overlaps(e.bounds)) visit(e.item);
        return;
    }
    // Narrow items live in the cell of their lower corner, which can lie one
    // cell before the box.
    int x0 = Cell(box.min.x - _cellSize);
    int x1 = Cell(box.max.x);
    int z0 = Cell(box.min.z - _cellSize);
    int z1 = Cell(box.max.z);
    if (_dense) {
        x0 = std::max(x0, _x0);
        x1 = std::min(x1, _x1);
        z0 = std::max(z0, _z0);
        z1 = std::min(z1, _z1);
        // A row of cells is one run of entries.
        for (int cz = z0; cz <= z1 && x0 <= x1; ++cz) {
            for (uint32_t i = _start[Bucket(x0, cz)], end = _start[Bucket(x1, cz) + 1]; i < end; ++i) {
                const Entry& e = _entries[i];
                if (box.Overlaps(e.bounds) && (!e.wide || FirstShared(e, box))) visit(e.item);
            }
        }
        return;
    }
    for (int cz = z0; cz <= z1; ++cz) {
        for (int cx = x0; cx <= x1; ++cx) {
            const uint32_t b = Bucket(cx, cz);
            for (uint32_t i = _start[b], end = _start[b + 1]; i < end; ++i) {
                const Entry& e = _entries[i];
                if (e.cx != cx || e.cz != cz) continue;  // a clash brought in another cell's entry
                if (box.Overlaps(e.bounds) && (!e.wide || FirstShared(e, box))) visit(e.item);
            }
        }
    }
}

}  // namespace wg
