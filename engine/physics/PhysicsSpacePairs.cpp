// The pairs of a step: every enabled collider laid out by the cell of a grid
// over the ground, each cell swept against its neighbours, the wide ones
// looked up, the ground and the wide static zones met per kind of body.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/PhysicsSpace.h"

namespace wg {

PhysicsSpace::Item PhysicsSpace::MakeItem(ColliderId id) const {
    const ColliderRec& rec = _colliders[id];
    const WorldShape& shape = _shapes[id];
    const Aabb& b = _bounds[id];
    Item item;
    item.minX = b.min.x;
    item.minZ = b.min.z;
    item.maxX = b.max.x;
    item.maxZ = b.max.z;
    item.minY = b.min.y;
    item.maxY = b.max.y;
    item.centre = shape.center;
    item.radius = shape.radius;
    item.halfSegment = shape.halfSegment;
    item.id = id;
    item.body = rec.body;
    item.listens = rec.listens;
    item.tag = rec.tag;
    item.flags = 0;
    if (rec.trigger) item.flags |= kTrigger;
    if (shape.round()) item.flags |= kRound;
    if (rec.body != kNoBody) {
        const BodyInfo& info = _info[rec.body];
        if (Movable(rec.body)) item.flags |= kMovable;
        if (info.groundBound) {
            item.flags |= kGroundBound;
            if (info.grounded && _bodies[rec.body].velocity.y <= 0.0f) item.flags |= kStanding;
        }
    } else if (!rec.trigger && !shape.round() && shape.upright) {
        item.flags |= kFloorBox;
    }
    return item;
}

// Inlined into the sweep's loops: they run for every pair of neighbours.
[[gnu::always_inline]] inline bool PhysicsSpace::Touch(const Item& row, const Item& other, bool solid,
                                                       ContactGeometry& g) const {
    // Triggers see the shapes as they are; a solid contact with a standing body
    // pushes it across the ground only.
    const bool planar = solid && ((row.flags | other.flags) & kStanding) != 0;
    if ((row.flags & other.flags & kRound) != 0) {
        if (planar) {
            // A standing body meets others as circles on the ground, where their heights meet.
            if (row.centre.y - row.halfSegment - row.radius >
                    other.centre.y + other.halfSegment + other.radius ||
                other.centre.y - other.halfSegment - other.radius >
                    row.centre.y + row.halfSegment + row.radius)
                return false;
            const float dx = other.centre.x - row.centre.x;
            const float dz = other.centre.z - row.centre.z;
            const float radii = row.radius + other.radius;
            const float reach = radii + _reach;
            const float d2 = dx * dx + dz * dz;
            if (d2 > reach * reach) return false;
            if (d2 > 1e-12f) {
                const float d = std::sqrt(d2);
                g.normal = glm::vec3(dx / d, 0.0f, dz / d);
                g.depth = radii - d;
            } else {
                // Coincident axes give no direction; pick a fixed one so runs repeat.
                g.normal = glm::vec3(1.0f, 0.0f, 0.0f);
                g.depth = radii;
            }
            return true;
        }
        return CollideRound(row.centre, row.halfSegment, row.radius, other.centre, other.halfSegment,
                            other.radius, _reach, g);
    }
    if (!Collide(_shapes[row.id], _shapes[other.id], _reach, g)) return false;
    if (planar) {
        // Pushed only across the ground: a wall's lip under or over a standing
        // body does not lift it or press it down.
        const glm::vec2 across(g.normal.x, g.normal.z);
        const float length = glm::length(across);
        if (length < 0.1f) return false;
        g.normal = glm::vec3(across.x / length, 0.0f, across.y / length);
    }
    return true;
}

[[gnu::always_inline]] inline void PhysicsSpace::Consider(const Item& a, const Item& b) {
    if (a.body == b.body) return;  // the same body, or two statics
    const bool aIsRow = a.body != kNoBody && (b.body == kNoBody || a.id < b.id);
    const Item& row = aIsRow ? a : b;
    const Item& other = aIsRow ? b : a;
    // Most pairs a crowd meets want nothing (its bodies with a zone nobody
    // listens to): told apart by their flags before their bounds are read.
    const bool trigger = ((a.flags | b.flags) & kTrigger) != 0;
    const bool wanted = (a.listens & TagBit(b.tag)) != 0 || (b.listens & TagBit(a.tag)) != 0;
    const bool pushes = !trigger && ((a.flags | b.flags) & kMovable) != 0;
    const bool ground = (row.flags & kGroundBound) && (other.flags & kFloorBox);
    if (!wanted && !pushes && !ground) return;
    if (a.minX > b.maxX || b.minX > a.maxX || a.minZ > b.maxZ || b.minZ > a.maxZ || a.minY > b.maxY ||
        b.minY > a.maxY)
        return;

    // To a ground-bound body a box whose top it was not below at the start of
    // the step is ground: never a wall, and it stands on the highest one under
    // its middle. Every other box is a wall to it.
    bool floor = false;
    if (ground) {
        const WorldShape& box = _shapes[other.id];
        const float top = box.center.y + box.halfExtents.y;
        if (top <= _feet[row.body] + _settings.contactSkin + _fall[row.body]) {
            floor = true;
            const glm::vec3 d = _bodies[row.body].position - box.center;
            if (std::fabs(glm::dot(d, box.axes[0])) <= box.halfExtents.x &&
                std::fabs(glm::dot(d, box.axes[2])) <= box.halfExtents.z)
                _support[row.body] = std::max(_support[row.body], top);
        }
    }

    const bool solid = pushes && !floor;
    if (!wanted && !solid) return;

    ContactGeometry g;
    if (floor) {
        // Standing on it is touching it, for whoever listens.
        if (_feet[row.body] > _support[row.body] + _settings.contactSkin) return;
        g.depth = 0.0f;
    } else if (!Touch(row, other, solid, g)) {
        return;
    }
    const uint64_t key = (uint64_t{row.id} << 32) | other.id;
    if (wanted && g.depth >= -_settings.contactSkin) {
        _pairKeys.push_back({key, static_cast<uint32_t>(_pairTrigger.size())});
        _pairTrigger.push_back(trigger ? 1 : 0);
    }
    if (!solid) return;
    SolverContact& c = _found.emplace_back();
    c.key = key;
    c.a = (row.flags & kMovable) ? row.body : kNoBody;
    c.b = (other.flags & kMovable) ? other.body : kNoBody;
    c.normal = g.normal;
    c.depth = g.depth;
}

void PhysicsSpace::FindPairs() {
    _reach = std::max(_settings.contactSkin, _settings.solverMargin);
    _pairKeys.clear();
    _pairTrigger.clear();
    _found.clear();
    FindFeet();
    LayOutItems();
    _grid.ForEachNeighbour([&](uint32_t p, uint32_t q) { Consider(_items[p], _items[q]); });
    for (size_t w = _narrowCount; w < _items.size(); ++w) {
        const Item& item = _items[w];
        _grid.Query({item.minX, item.minZ, item.maxX, item.maxZ},
                    [&](uint32_t p) { Consider(item, _items[p]); });
        for (size_t v = w + 1; v < _items.size(); ++v) Consider(item, _items[v]);
    }
    MeetLargeStatics();

    // Pairs in key order: the difference with the last step is one merge.
    RadixSort(_pairKeys, _sortScratch);
    _pairs.BeginStep();
    for (const KeyIndex& k : _pairKeys)
        _pairs.Add(static_cast<ColliderId>(k.key >> 32), static_cast<ColliderId>(k.key),
                   _pairTrigger[k.index]);
    // Contacts stay in the order they were found, which follows the ground.
    _contacts.swap(_found);
}

void PhysicsSpace::FindFeet() {
    _feet.assign(_bodies.size(), std::numeric_limits<float>::infinity());
    _support.assign(_bodies.size(), kNoSupport);
    for (uint32_t row : _rows) {
        const BodyId body = _colliders[row].body;
        if (!_info[body].groundBound) continue;
        const WorldShape& shape = _shapes[row];
        const float bottom =
            shape.round() ? shape.center.y - shape.halfSegment - shape.radius : shape.Bounds().min.y;
        _feet[body] = std::min(_feet[body], bottom);
    }
}

void PhysicsSpace::LayOutItems() {
    _narrowIds.clear();
    _boxes.clear();
    _wide.clear();
    auto sort = [&](ColliderId id) {
        const Aabb& b = _bounds[id];
        if (b.max.x - b.min.x <= _cellSize && b.max.z - b.min.z <= _cellSize) {
            _narrowIds.push_back(id);
            _boxes.push_back({b.min.x, b.min.z, b.max.x, b.max.z});
        } else {
            _wide.push_back(MakeItem(id));
        }
    };
    for (uint32_t id : _rows) sort(id);
    for (uint32_t id : _smallStatics) sort(id);
    _grid.Build(_cellSize, _boxes);
    _narrowCount = _narrowIds.size();
    _items.resize(_narrowCount + _wide.size());
    for (size_t p = 0; p < _narrowCount; ++p) _items[p] = MakeItem(_narrowIds[_grid.order()[p]]);
    std::copy(_wide.begin(), _wide.end(), _items.begin() + static_cast<std::ptrdiff_t>(_narrowCount));
}

void PhysicsSpace::MeetLargeStatics() {
    _large.clear();
    for (uint32_t id : _largeItems) _large.push_back(MakeItem(id));
    if (_large.empty()) return;
    constexpr uint8_t kKindFlags = kTrigger | kMovable | kGroundBound;
    constexpr size_t kMostKinds = 32;
    _kinds.clear();
    _kindZones.clear();
    _kindOf.resize(_items.size());
    size_t last = 0;
    auto relevantTo = [&](const Item& item, const Item& zone) {
        const bool wanted = (zone.listens & TagBit(item.tag)) != 0 || (item.listens & TagBit(zone.tag)) != 0;
        const bool pushes = !((zone.flags | item.flags) & kTrigger) && (item.flags & kMovable);
        const bool ground = (zone.flags & kFloorBox) && (item.flags & kGroundBound);
        return wanted || pushes || ground;
    };
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (item.body == kNoBody) continue;
        const Kind kind{item.tag, static_cast<uint8_t>(item.flags & kKindFlags), item.listens};
        if (last < _kinds.size() && _kinds[last] == kind) {
            _kindOf[i] = static_cast<uint32_t>(last);
            continue;
        }
        last = std::find(_kinds.begin(), _kinds.end(), kind) - _kinds.begin();
        if (last == _kinds.size() && _kinds.size() < kMostKinds) {
            _kinds.push_back(kind);
            // The zones this kind may have business with, for all of them.
            const uint32_t begin = static_cast<uint32_t>(_kindZones.size());
            for (uint32_t z = 0; z < _large.size(); ++z)
                if (relevantTo(item, _large[z])) _kindZones.push_back(z);
            _kindRanges.resize(_kinds.size());
            _kindRanges.back() = {begin, static_cast<uint32_t>(_kindZones.size())};
        }
        _kindOf[i] = static_cast<uint32_t>(last);  // past the kinds: every zone
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        if (item.body == kNoBody) continue;
        if (_kindOf[i] < _kinds.size()) {
            const auto [begin, end] = _kindRanges[_kindOf[i]];
            for (uint32_t k = begin; k < end; ++k) Consider(item, _large[_kindZones[k]]);
        } else {
            for (const Item& zone : _large) Consider(item, zone);
        }
    }
}

}  // namespace wg
