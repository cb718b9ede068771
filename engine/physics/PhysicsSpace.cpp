#include "engine/physics/PhysicsSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Narrowphase.h"
#include "engine/physics/RayTest.h"

namespace wg {
namespace {

// Static colliders wider than this (ground tiles, the zones on them) live in
// a coarse grid that is rebuilt only when a static changes.
constexpr float kLargeStatic = 24.0f;
constexpr float kCoarseCell = 64.0f;
constexpr size_t kFewLarge = 16;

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
        _rekey = true;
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
    _rekey = true;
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
    for (BodyId id = 0; id < _bodies.size(); ++id) {
        const BodyInfo& info = _info[id];
        if (!info.alive || info.kind != BodyKind::Dynamic || info.asleep) continue;
        SolverBody& b = _bodies[id];
        if (info.useGravity) b.velocity += g;
        // Implicit damping: never overshoots, however large the coefficient.
        if (info.damping > 0.0f) b.velocity *= 1.0f / (1.0f + info.damping * dt);
        b.position += b.velocity * dt;
    }
}

void PhysicsSpace::PlaceColliders() {
    _rows.clear();
    _fineItems.clear();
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
    _hot.resize(_colliders.size());
    for (ColliderId id = 0; id < _colliders.size(); ++id) {
        ColliderRec& rec = _colliders[id];
        if (!rec.alive || !rec.enabled) continue;
        _hot[id] = Hot{rec.body, rec.trigger, Movable(rec.body)};
        if (rec.body != kNoBody) {
            place(id);
            _rows.push_back(id);
            _fineItems.push_back(id);
            continue;
        }
        if (statics) {
            place(id);
            const Aabb& b = _bounds[id];
            rec.large = std::max(b.max.x - b.min.x, b.max.z - b.min.z) > kLargeStatic;
            if (rec.large) _largeItems.push_back(id);
        }
        if (!rec.large) _fineItems.push_back(id);
    }
    _cellSize = _settings.cellSize > 0.0f ? _settings.cellSize : AutoCellSize();
    _fine.Build(_cellSize, _fineItems, _bounds);
    if (statics) {
        _coarse.Build(kCoarseCell, _largeItems, _bounds);
        _staticDirty = false;
    }
    _placed = true;
}

float PhysicsSpace::AutoCellSize() const {
    // A little over the mean body width: typical bodies then sit in one cell
    // and a query looks at two or three cells a side.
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

void PhysicsSpace::FindPairs() {
    _pairs.BeginStep();
    _contacts.clear();
    const float skin = _settings.contactSkin;
    const float reach = std::max(skin, _settings.solverMargin);
    for (uint32_t row : _rows) {
        const Hot rowHot = _hot[row];
        _candidates.clear();
        // Body-carrying candidates with a lower id found this pair from their own row.
        _fine.Query(_bounds[row], [&](uint32_t other) {
            const BodyId otherBody = _hot[other].body;
            if (otherBody != kNoBody && (other <= row || otherBody == rowHot.body)) return;
            _candidates.push_back(other);
        });
        // A handful of ground tiles and zones are quicker to test one by one
        // than to look up in their grid.
        if (_largeItems.size() <= kFewLarge) {
            for (uint32_t other : _largeItems)
                if (_bounds[row].Overlaps(_bounds[other])) _candidates.push_back(other);
        } else {
            _coarse.Query(_bounds[row], [&](uint32_t other) { _candidates.push_back(other); });
        }
        if (_candidates.empty()) continue;
        if (_candidates.size() > 1) {
            std::sort(_candidates.begin(), _candidates.end());
            _candidates.erase(std::unique(_candidates.begin(), _candidates.end()), _candidates.end());
        }

        const WorldShape& a = _shapes[row];
        for (uint32_t other : _candidates) {
            ContactGeometry g;
            if (!Collide(a, _shapes[other], reach, g)) continue;
            const Hot otherHot = _hot[other];
            const bool trigger = rowHot.trigger || otherHot.trigger;
            if (g.depth >= -skin) _pairs.Add(row, other, trigger);
            if (trigger || !(rowHot.movable || otherHot.movable)) continue;

            SolverContact c;
            c.key = (uint64_t{row} << 32) | other;
            c.a = rowHot.movable ? rowHot.body : kNoBody;
            c.b = otherHot.movable ? otherHot.body : kNoBody;
            c.normal = g.normal;
            c.depth = g.depth;
            _contacts.push_back(c);
        }
    }
}

void PhysicsSpace::Step(float dt) {
    _events.clear();
    if (!(dt > 0.0f)) return;

    if (_anyForget) {
        _pairs.Forget(_forget);
        _solver.Forget(_forget);
        std::fill(_forget.begin(), _forget.end(), 0);
        _anyForget = false;
    }
    if (_rekey) {
        _pairs.Rekey([this](ColliderId a, ColliderId b) { return RowOf(a, b); });
        _solver.Forget();
        _rekey = false;
    }

    Integrate(dt);
    PlaceColliders();
    FindPairs();
    _solver.Solve(_bodies, _contacts,
                  ContactSolver::Settings{_settings.iterations, _settings.friction, _settings.warmStart,
                                          _settings.maxPushPerPass});
    _pairs.Diff(_events);
    _placed = false;  // bodies moved while solving
}

// --- Queries ---

void PhysicsSpace::Refresh() {
    if (_placed) return;
    PlaceColliders();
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
