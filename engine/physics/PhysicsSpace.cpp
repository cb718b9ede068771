#include "engine/physics/PhysicsSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/RayTest.h"

namespace wg {
namespace {

// Static colliders wider than this (ground tiles, the zones on them) live in
// a coarse grid that is rebuilt only when a static changes.
constexpr float kLargeStatic = 24.0f;
constexpr float kCoarseCell = 64.0f;
constexpr float kNoSupport = -std::numeric_limits<float>::infinity();

}  // namespace

// --- Bodies ---

BodyId PhysicsSpace::CreateBody(BodyKind kind, const glm::vec3& position, const glm::quat& rotation) {
    BodyId id;
    if (!_freeBodies.empty()) {
        id = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        id = static_cast<BodyId>(_bodies.size());
        _bodies.emplace_back();
        _info.emplace_back();
    }
    _bodies[id] = SolverBody{position, kind == BodyKind::Dynamic ? 1.0f : 0.0f, glm::vec3(0.0f)};
    _info[id] = BodyInfo{};
    _info[id].rotation = rotation;
    _info[id].kind = kind;
    _info[id].alive = true;
    _placed = false;
    return id;
}

void PhysicsSpace::DestroyBody(BodyId body) {
    if (!IsBody(body)) return;
    // Most bodies lose their colliders first; only then is the scan skipped.
    for (ColliderId c = 0; _info[body].colliders > 0 && c < _colliders.size(); ++c) {
        ColliderRec& rec = _colliders[c];
        if (!rec.alive || rec.body != body) continue;
        const glm::vec3 p = _bodies[body].position + _info[body].rotation * rec.localPosition;
        const glm::quat q = _info[body].rotation * rec.localRotation;
        rec.body = kNoBody;
        rec.localPosition = p;
        rec.localRotation = q;
        --_info[body].colliders;
        Rekey(c);
    }
    _info[body].alive = false;
    _freeBodies.push_back(body);
    StaticChanged();
    _placed = false;
}

void PhysicsSpace::SetKind(BodyId body, BodyKind kind) {
    _info[body].kind = kind;
    _bodies[body].inverseMass = kind == BodyKind::Dynamic ? 1.0f / _info[body].mass : 0.0f;
    if (kind == BodyKind::Kinematic) _bodies[body].velocity = glm::vec3(0.0f);
}

void PhysicsSpace::SetMass(BodyId body, float mass) {
    // A zero or negative mass would make pushes and impulses infinite.
    _info[body].mass = std::max(mass, 1e-4f);
    if (_info[body].kind == BodyKind::Dynamic) _bodies[body].inverseMass = 1.0f / _info[body].mass;
}

void PhysicsSpace::SetPosition(BodyId body, const glm::vec3& position) {
    _bodies[body].position = position;
    _placed = false;
}

void PhysicsSpace::SetRotation(BodyId body, const glm::quat& rotation) {
    _info[body].rotation = rotation;
    _placed = false;
}

void PhysicsSpace::SetVelocity(BodyId body, const glm::vec3& velocity) {
    if (_info[body].kind != BodyKind::Dynamic) return;
    _bodies[body].velocity = velocity;
    if (glm::dot(velocity, velocity) > 0.0f) _info[body].asleep = false;
}

void PhysicsSpace::AddImpulse(BodyId body, const glm::vec3& impulse, ForceSpace space) {
    if (_info[body].kind != BodyKind::Dynamic) return;
    const glm::vec3 world = space == ForceSpace::Self ? _info[body].rotation * impulse : impulse;
    _bodies[body].velocity += world * _bodies[body].inverseMass;
    _info[body].asleep = false;
}

void PhysicsSpace::Sleep(BodyId body) {
    _info[body].asleep = true;
    _bodies[body].velocity = glm::vec3(0.0f);
}

void PhysicsSpace::SetGroundBound(BodyId body, bool on) {
    _info[body].groundBound = on;
    _info[body].grounded = false;
}

// --- Colliders ---

ColliderId PhysicsSpace::CreateCollider(const ShapeDesc& shape, BodyId body) {
    ColliderId id;
    if (!_freeColliders.empty()) {
        id = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        id = static_cast<ColliderId>(_colliders.size());
        _colliders.emplace_back();
        _shapes.emplace_back();
        _bounds.emplace_back();
        _forget.push_back(0);
        _rekey.push_back(0);
    }
    ColliderRec& rec = _colliders[id];
    rec = ColliderRec{};
    rec.shape = shape;
    rec.body = IsBody(body) ? body : kNoBody;
    if (rec.body != kNoBody) ++_info[rec.body].colliders;
    rec.alive = true;
    if (rec.body == kNoBody) StaticChanged();
    _placed = false;
    return id;
}

void PhysicsSpace::DestroyCollider(ColliderId collider) {
    if (!IsCollider(collider)) return;
    const BodyId body = _colliders[collider].body;
    if (body == kNoBody)
        StaticChanged();
    else
        --_info[body].colliders;
    _colliders[collider].alive = false;
    Forget(collider);
    _freeColliders.push_back(collider);
    _placed = false;
}

void PhysicsSpace::SetShape(ColliderId collider, const ShapeDesc& shape) {
    _colliders[collider].shape = shape;
    if (_colliders[collider].body == kNoBody) StaticChanged();
    _placed = false;
}

void PhysicsSpace::SetPose(ColliderId collider, const glm::vec3& position, const glm::quat& rotation) {
    ColliderRec& rec = _colliders[collider];
    if (rec.localPosition == position && rec.localRotation == rotation) return;
    rec.localPosition = position;
    rec.localRotation = rotation;
    if (rec.body == kNoBody) StaticChanged();
    _placed = false;
}

void PhysicsSpace::Attach(ColliderId collider, BodyId body) {
    ColliderRec& rec = _colliders[collider];
    const BodyId target = IsBody(body) ? body : kNoBody;
    if (rec.body == target) return;
    if (rec.body != kNoBody) --_info[rec.body].colliders;
    if (target != kNoBody) ++_info[target].colliders;
    rec.body = target;
    StaticChanged();
    Rekey(collider);
    _placed = false;
}

void PhysicsSpace::SetEnabled(ColliderId collider, bool enabled) {
    ColliderRec& rec = _colliders[collider];
    if (rec.enabled == enabled) return;
    rec.enabled = enabled;
    if (!enabled) Forget(collider);
    if (rec.body == kNoBody) StaticChanged();
    _placed = false;
}

void PhysicsSpace::SetContactFilter(ColliderId collider, TagId tag, TagMask listens) {
    ColliderRec& rec = _colliders[collider];
    rec.tag = tag;
    rec.listens = listens;
}

void PhysicsSpace::Rekey(ColliderId collider) {
    _rekey[collider] = 1;
    _anyRekey = true;
}

void PhysicsSpace::Forget(ColliderId collider) {
    _forget[collider] = 1;
    _anyForget = true;
}

WorldShape PhysicsSpace::Placement(ColliderId collider) const {
    const ColliderRec& rec = _colliders[collider];
    if (rec.body == kNoBody) return WorldShape::Place(rec.shape, rec.localPosition, rec.localRotation);
    const glm::quat& q = _info[rec.body].rotation;
    return WorldShape::Place(rec.shape, _bodies[rec.body].position + q * rec.localPosition,
                             q * rec.localRotation);
}

bool PhysicsSpace::RowOf(ColliderId a, ColliderId b) const {
    const bool aBody = _colliders[a].body != kNoBody;
    const bool bBody = _colliders[b].body != kNoBody;
    return aBody && (!bBody || a < b);
}

// --- Stepping ---

void PhysicsSpace::Integrate(float dt) {
    const glm::vec3 g = _settings.gravity * dt;
    // What a standing body's weight lets friction take off its slide this step.
    const float groundGrip = _settings.friction * std::fabs(_settings.gravity.y) * dt;
    _fall.assign(_bodies.size(), 0.0f);
    for (BodyId id = 0; id < _bodies.size(); ++id) {
        const BodyInfo& info = _info[id];
        if (!info.alive || info.kind != BodyKind::Dynamic || info.asleep) continue;
        SolverBody& b = _bodies[id];
        if (info.grounded && b.velocity.y <= 0.0f) {
            // Standing: the ground holds it up and rubs its slide away.
            b.velocity.y = 0.0f;
            const float speed = glm::length(glm::vec2(b.velocity.x, b.velocity.z));
            if (speed > 0.0f) {
                const float kept = info.useGravity ? std::max(0.0f, speed - groundGrip) / speed : 1.0f;
                b.velocity.x *= kept;
                b.velocity.z *= kept;
            }
        } else if (info.useGravity) {
            b.velocity += g;
        }
        // Implicit damping: never overshoots, however large the coefficient.
        if (info.damping > 0.0f) b.velocity *= 1.0f / (1.0f + info.damping * dt);
        b.position += b.velocity * dt;
        if (b.velocity.y < 0.0f) _fall[id] = -b.velocity.y * dt;
    }
}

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

void PhysicsSpace::PlaceColliders() {
    _rows.clear();
    _smallStatics.clear();
    const bool statics = _staticDirty;
    if (statics) _largeItems.clear();
    // Bounds grow by half the reach each, so shapes within it still meet.
    const glm::vec3 margin(std::max(_settings.contactSkin, _settings.solverMargin) * 0.5f);
    auto place = [&](ColliderId id) {
        _shapes[id] = Placement(id);
        _bounds[id] = _shapes[id].Bounds();
        _bounds[id].min -= margin;
        _bounds[id].max += margin;
    };
    for (ColliderId id = 0; id < _colliders.size(); ++id) {
        ColliderRec& rec = _colliders[id];
        if (!rec.alive || !rec.enabled) continue;
        if (rec.body != kNoBody) {
            place(id);
            _rows.push_back(id);
            continue;
        }
        if (statics) {
            place(id);
            const Aabb& b = _bounds[id];
            rec.large = std::max(b.max.x - b.min.x, b.max.z - b.min.z) > kLargeStatic;
            if (rec.large) _largeItems.push_back(id);
        }
        if (!rec.large) _smallStatics.push_back(id);
    }
    _cellSize = _settings.cellSize > 0.0f ? _settings.cellSize : AutoCellSize();
    if (statics) {
        _coarse.Build(kCoarseCell, _largeItems, _bounds);
        _staticDirty = false;
    }
    _fineBuilt = false;
    _placed = true;
}

float PhysicsSpace::AutoCellSize() const {
    // A little over the mean body width: typical bodies then sit in one cell
    // and meet only the bodies of the cells around it.
    // A body code has thrown to infinity (or NaN) must not decide it.
    double sum = 0.0;
    size_t counted = 0;
    for (uint32_t row : _rows) {
        const Aabb& b = _bounds[row];
        const float width = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        if (!std::isfinite(width)) continue;
        sum += width;
        ++counted;
    }
    const float mean = counted == 0 ? 2.0f : static_cast<float>(sum / static_cast<double>(counted));
    return std::clamp(mean * 1.05f, 0.25f, 16.0f);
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

void PhysicsSpace::FindPairs(float /*dt*/) {
    _reach = std::max(_settings.contactSkin, _settings.solverMargin);
    _pairKeys.clear();
    _pairTrigger.clear();
    _found.clear();

    // Where each ground-bound body's feet are, for the ground under it.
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

    // Narrow items laid out in cell order, then the wide ones.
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

    _grid.ForEachNeighbour([&](uint32_t p, uint32_t q) { Consider(_items[p], _items[q]); });
    for (size_t w = _narrowCount; w < _items.size(); ++w) {
        const Item& item = _items[w];
        _grid.Query({item.minX, item.minZ, item.maxX, item.maxZ},
                    [&](uint32_t p) { Consider(item, _items[p]); });
        for (size_t v = w + 1; v < _items.size(); ++v) Consider(item, _items[v]);
    }

    // The ground and the wide zones on it, against the bodies that may have
    // business with them. Bodies come in a few kinds (what they are, what they
    // listen to, whether they push or stand); a zone nobody of a kind listens
    // to is never looked at for that kind, so a crowd meets the ground under
    // it and nothing else.
    _large.clear();
    for (uint32_t id : _largeItems) _large.push_back(MakeItem(id));
    if (!_large.empty()) {
        constexpr uint8_t kKindFlags = kTrigger | kMovable | kGroundBound;
        constexpr size_t kMostKinds = 32;
        _kinds.clear();
        _kindZones.clear();
        _kindOf.resize(_items.size());
        size_t last = 0;
        auto relevantTo = [&](const Item& item, const Item& zone) {
            const bool wanted =
                (zone.listens & TagBit(item.tag)) != 0 || (item.listens & TagBit(zone.tag)) != 0;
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
    // Pairs in key order: the difference with the last step is one merge.
    RadixSort(_pairKeys, _sortScratch);
    _pairs.BeginStep();
    for (const KeyIndex& k : _pairKeys)
        _pairs.Add(static_cast<ColliderId>(k.key >> 32), static_cast<ColliderId>(k.key),
                   _pairTrigger[k.index]);
    // Contacts stay in the order they were found, which follows the ground.
    _contacts.swap(_found);
}

void PhysicsSpace::StandOnGround() {
    _standingHeights.clear();
    const float skin = _settings.contactSkin;
    for (BodyId id = 0; id < _bodies.size(); ++id) {
        BodyInfo& info = _info[id];
        if (!info.alive || !info.groundBound) continue;
        SolverBody& b = _bodies[id];
        const bool under = _support[id] != kNoSupport && _feet[id] <= _support[id] + skin;
        const bool standing = under && b.velocity.y <= 0.0f;
        if (standing && Movable(id)) {
            b.position.y += _support[id] - _feet[id];
            if (!info.grounded) {
                // Coming down: the ground takes the fall, and friction the slide with it.
                const float speed = glm::length(glm::vec2(b.velocity.x, b.velocity.z));
                if (speed > 0.0f) {
                    const float kept = std::max(0.0f, speed + _settings.friction * b.velocity.y) / speed;
                    b.velocity.x *= kept;
                    b.velocity.z *= kept;
                }
            }
            b.velocity.y = 0.0f;
            _standingHeights.emplace_back(id, b.position.y);
        }
        if (standing != info.grounded) {
            info.grounded = standing;
            _groundEvents.push_back({id, standing});
        }
    }
}

void PhysicsSpace::Step(float dt) {
    _events.clear();
    _groundEvents.clear();
    if (!(dt > 0.0f)) return;

    if (_anyForget) {
        _pairs.Forget(_forget);
        _solver.Forget(_forget);
        std::fill(_forget.begin(), _forget.end(), 0);
        _anyForget = false;
    }
    if (_anyRekey) {
        // Only the contacts of the colliders that changed sides are forgotten:
        // a crowd keeps the pushes it has built up while others come and go.
        _pairs.Rekey([this](ColliderId a, ColliderId b) { return RowOf(a, b); });
        _solver.Forget(_rekey);
        std::fill(_rekey.begin(), _rekey.end(), 0);
        _anyRekey = false;
    }

    Integrate(dt);
    PlaceColliders();
    FindPairs(dt);
    StandOnGround();
    _solver.Solve(_bodies, _contacts,
                  ContactSolver::Settings{_settings.iterations, _settings.friction, _settings.warmStart,
                                          _settings.maxPushPerPass});
    // Pushes move standing bodies across the ground only.
    for (const auto& [body, y] : _standingHeights) {
        _bodies[body].position.y = y;
        _bodies[body].velocity.y = 0.0f;
    }
    _pairs.Diff(_events);
    _placed = false;  // bodies moved while solving
}

// --- Queries ---

void PhysicsSpace::Refresh() {
    if (!_placed) PlaceColliders();
    if (_fineBuilt) return;
    std::vector<uint32_t> fine(_rows);
    fine.insert(fine.end(), _smallStatics.begin(), _smallStatics.end());
    _fine.Build(_cellSize, fine, _bounds);
    _fineBuilt = true;
}

void PhysicsSpace::Query(const WorldShape& volume, std::vector<ColliderId>& out, bool includeTriggers) {
    Refresh();
    out.clear();
    const Aabb box = volume.Bounds();
    auto consider = [&](uint32_t id) {
        if (!includeTriggers && _colliders[id].trigger) return;
        ContactGeometry g;
        if (Collide(volume, _shapes[id], 0.0f, g)) out.push_back(id);
    };
    _fine.Query(box, consider);
    _coarse.Query(box, consider);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsSpace::OverlapSphere(const glm::vec3& center, float radius, std::vector<ColliderId>& out,
                                 bool includeTriggers) {
    Query(WorldShape::Place(ShapeDesc::Sphere(radius), center, glm::quat(1, 0, 0, 0)), out, includeTriggers);
}

void PhysicsSpace::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                              const glm::quat& rotation, std::vector<ColliderId>& out, bool includeTriggers) {
    Query(WorldShape::Place(ShapeDesc::Box(halfExtents * 2.0f), center, rotation), out, includeTriggers);
}

bool PhysicsSpace::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RayHit& hit, bool includeTriggers) {
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return false;
    const glm::vec3 d = direction / len;
    Refresh();
    const glm::vec3 end = origin + d * maxDistance;
    const Aabb box{glm::min(origin, end), glm::max(origin, end)};
    bool found = false;
    hit.distance = maxDistance;
    auto consider = [&](uint32_t id) {
        if (!includeTriggers && _colliders[id].trigger) return;
        float t;
        glm::vec3 n;
        if (!RayTest(_shapes[id], origin, d, hit.distance, t, n)) return;
        if (found && (t > hit.distance || (t == hit.distance && id > hit.collider))) return;
        found = true;
        hit.collider = id;
        hit.distance = t;
        hit.normal = n;
    };
    _fine.Query(box, consider);
    _coarse.Query(box, consider);
    if (found) hit.point = origin + d * hit.distance;
    return found;
}

}  // namespace wg
