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
    if (!freeBodies_.empty()) {
        id = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        id = static_cast<BodyId>(bodies_.size());
        bodies_.emplace_back();
        info_.emplace_back();
    }
    bodies_[id] = SolverBody{position, kind == BodyKind::Dynamic ? 1.0f : 0.0f, glm::vec3(0.0f)};
    info_[id] = BodyInfo{};
    info_[id].rotation = rotation;
    info_[id].kind = kind;
    info_[id].alive = true;
    placed_ = false;
    return id;
}

void PhysicsSpace::DestroyBody(BodyId body) {
    if (!IsBody(body)) return;
    // Most bodies lose their colliders first; only then is the scan skipped.
    for (ColliderId c = 0; info_[body].colliders > 0 && c < colliders_.size(); ++c) {
        ColliderRec& rec = colliders_[c];
        if (!rec.alive || rec.body != body) continue;
        const glm::vec3 p = bodies_[body].position + info_[body].rotation * rec.localPosition;
        const glm::quat q = info_[body].rotation * rec.localRotation;
        rec.body = kNoBody;
        rec.localPosition = p;
        rec.localRotation = q;
        --info_[body].colliders;
        rekey_ = true;
    }
    info_[body].alive = false;
    freeBodies_.push_back(body);
    StaticChanged();
    placed_ = false;
}

void PhysicsSpace::SetKind(BodyId body, BodyKind kind) {
    info_[body].kind = kind;
    bodies_[body].inverseMass = kind == BodyKind::Dynamic ? 1.0f / info_[body].mass : 0.0f;
    if (kind == BodyKind::Kinematic) bodies_[body].velocity = glm::vec3(0.0f);
}

void PhysicsSpace::SetMass(BodyId body, float mass) {
    // A zero or negative mass would make pushes and impulses infinite.
    info_[body].mass = std::max(mass, 1e-4f);
    if (info_[body].kind == BodyKind::Dynamic) bodies_[body].inverseMass = 1.0f / info_[body].mass;
}

void PhysicsSpace::SetPosition(BodyId body, const glm::vec3& position) {
    bodies_[body].position = position;
    placed_ = false;
}

void PhysicsSpace::SetRotation(BodyId body, const glm::quat& rotation) {
    info_[body].rotation = rotation;
    placed_ = false;
}

void PhysicsSpace::SetVelocity(BodyId body, const glm::vec3& velocity) {
    if (info_[body].kind != BodyKind::Dynamic) return;
    bodies_[body].velocity = velocity;
    if (glm::dot(velocity, velocity) > 0.0f) info_[body].asleep = false;
}

void PhysicsSpace::AddImpulse(BodyId body, const glm::vec3& impulse, ForceSpace space) {
    if (info_[body].kind != BodyKind::Dynamic) return;
    const glm::vec3 world = space == ForceSpace::Self ? info_[body].rotation * impulse : impulse;
    bodies_[body].velocity += world * bodies_[body].inverseMass;
    info_[body].asleep = false;
}

void PhysicsSpace::Sleep(BodyId body) {
    info_[body].asleep = true;
    bodies_[body].velocity = glm::vec3(0.0f);
}

// --- Colliders ---

ColliderId PhysicsSpace::CreateCollider(const ShapeDesc& shape, BodyId body) {
    ColliderId id;
    if (!freeColliders_.empty()) {
        id = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        id = static_cast<ColliderId>(colliders_.size());
        colliders_.emplace_back();
        shapes_.emplace_back();
        bounds_.emplace_back();
        forget_.push_back(0);
    }
    ColliderRec& rec = colliders_[id];
    rec = ColliderRec{};
    rec.shape = shape;
    rec.body = IsBody(body) ? body : kNoBody;
    if (rec.body != kNoBody) ++info_[rec.body].colliders;
    rec.alive = true;
    if (rec.body == kNoBody) StaticChanged();
    placed_ = false;
    return id;
}

void PhysicsSpace::DestroyCollider(ColliderId collider) {
    if (!IsCollider(collider)) return;
    const BodyId body = colliders_[collider].body;
    if (body == kNoBody)
        StaticChanged();
    else
        --info_[body].colliders;
    colliders_[collider].alive = false;
    Forget(collider);
    freeColliders_.push_back(collider);
    placed_ = false;
}

void PhysicsSpace::SetShape(ColliderId collider, const ShapeDesc& shape) {
    colliders_[collider].shape = shape;
    if (colliders_[collider].body == kNoBody) StaticChanged();
    placed_ = false;
}

void PhysicsSpace::SetPose(ColliderId collider, const glm::vec3& position, const glm::quat& rotation) {
    ColliderRec& rec = colliders_[collider];
    if (rec.localPosition == position && rec.localRotation == rotation) return;
    rec.localPosition = position;
    rec.localRotation = rotation;
    if (rec.body == kNoBody) StaticChanged();
    placed_ = false;
}

void PhysicsSpace::Attach(ColliderId collider, BodyId body) {
    ColliderRec& rec = colliders_[collider];
    const BodyId target = IsBody(body) ? body : kNoBody;
    if (rec.body == target) return;
    if (rec.body != kNoBody) --info_[rec.body].colliders;
    if (target != kNoBody) ++info_[target].colliders;
    rec.body = target;
    StaticChanged();
    rekey_ = true;
    placed_ = false;
}

void PhysicsSpace::SetEnabled(ColliderId collider, bool enabled) {
    ColliderRec& rec = colliders_[collider];
    if (rec.enabled == enabled) return;
    rec.enabled = enabled;
    if (!enabled) Forget(collider);
    if (rec.body == kNoBody) StaticChanged();
    placed_ = false;
}

void PhysicsSpace::Forget(ColliderId collider) {
    forget_[collider] = 1;
    anyForget_ = true;
}

WorldShape PhysicsSpace::Placement(ColliderId collider) const {
    const ColliderRec& rec = colliders_[collider];
    if (rec.body == kNoBody) return WorldShape::Place(rec.shape, rec.localPosition, rec.localRotation);
    const glm::quat& q = info_[rec.body].rotation;
    return WorldShape::Place(rec.shape, bodies_[rec.body].position + q * rec.localPosition,
                             q * rec.localRotation);
}

bool PhysicsSpace::RowOf(ColliderId a, ColliderId b) const {
    const bool aBody = colliders_[a].body != kNoBody;
    const bool bBody = colliders_[b].body != kNoBody;
    return aBody && (!bBody || a < b);
}

// --- Stepping ---

void PhysicsSpace::Integrate(float dt) {
    const glm::vec3 g = settings_.gravity * dt;
    for (BodyId id = 0; id < bodies_.size(); ++id) {
        const BodyInfo& info = info_[id];
        if (!info.alive || info.kind != BodyKind::Dynamic || info.asleep) continue;
        SolverBody& b = bodies_[id];
        if (info.useGravity) b.velocity += g;
        // Implicit damping: never overshoots, however large the coefficient.
        if (info.damping > 0.0f) b.velocity *= 1.0f / (1.0f + info.damping * dt);
        b.position += b.velocity * dt;
    }
}

void PhysicsSpace::PlaceColliders() {
    rows_.clear();
    fineItems_.clear();
    const bool statics = staticDirty_;
    if (statics) largeItems_.clear();
    // Bounds grow by half the reach each, so shapes within it still meet.
    const glm::vec3 margin(std::max(settings_.contactSkin, settings_.solverMargin) * 0.5f);
    auto place = [&](ColliderId id) {
        shapes_[id] = Placement(id);
        bounds_[id] = shapes_[id].Bounds();
        bounds_[id].min -= margin;
        bounds_[id].max += margin;
    };
    hot_.resize(colliders_.size());
    for (ColliderId id = 0; id < colliders_.size(); ++id) {
        ColliderRec& rec = colliders_[id];
        if (!rec.alive || !rec.enabled) continue;
        hot_[id] = Hot{rec.body, rec.trigger, Movable(rec.body)};
        if (rec.body != kNoBody) {
            place(id);
            rows_.push_back(id);
            fineItems_.push_back(id);
            continue;
        }
        if (statics) {
            place(id);
            const Aabb& b = bounds_[id];
            rec.large = std::max(b.max.x - b.min.x, b.max.z - b.min.z) > kLargeStatic;
            if (rec.large) largeItems_.push_back(id);
        }
        if (!rec.large) fineItems_.push_back(id);
    }
    cellSize_ = settings_.cellSize > 0.0f ? settings_.cellSize : AutoCellSize();
    fine_.Build(cellSize_, fineItems_, bounds_);
    if (statics) {
        coarse_.Build(kCoarseCell, largeItems_, bounds_);
        staticDirty_ = false;
    }
    placed_ = true;
}

float PhysicsSpace::AutoCellSize() const {
    // A little over the mean body width: typical bodies then sit in one cell
    // and a query looks at two or three cells a side.
    // A body code has thrown to infinity (or NaN) must not decide it.
    double sum = 0.0;
    size_t counted = 0;
    for (uint32_t row : rows_) {
        const Aabb& b = bounds_[row];
        const float width = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        if (!std::isfinite(width)) continue;
        sum += width;
        ++counted;
    }
    const float mean = counted == 0 ? 2.0f : static_cast<float>(sum / static_cast<double>(counted));
    return std::clamp(mean * 1.05f, 0.25f, 16.0f);
}

void PhysicsSpace::FindPairs() {
    pairs_.BeginStep();
    contacts_.clear();
    const float skin = settings_.contactSkin;
    const float reach = std::max(skin, settings_.solverMargin);
    for (uint32_t row : rows_) {
        const Hot rowHot = hot_[row];
        candidates_.clear();
        // Body-carrying candidates with a lower id found this pair from their own row.
        fine_.Query(bounds_[row], [&](uint32_t other) {
            const BodyId otherBody = hot_[other].body;
            if (otherBody != kNoBody && (other <= row || otherBody == rowHot.body)) return;
            candidates_.push_back(other);
        });
        // A handful of ground tiles and zones are quicker to test one by one
        // than to look up in their grid.
        if (largeItems_.size() <= kFewLarge) {
            for (uint32_t other : largeItems_)
                if (bounds_[row].Overlaps(bounds_[other])) candidates_.push_back(other);
        } else {
            coarse_.Query(bounds_[row], [&](uint32_t other) { candidates_.push_back(other); });
        }
        if (candidates_.empty()) continue;
        if (candidates_.size() > 1) {
            std::sort(candidates_.begin(), candidates_.end());
            candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
        }

        const WorldShape& a = shapes_[row];
        for (uint32_t other : candidates_) {
            ContactGeometry g;
            if (!Collide(a, shapes_[other], reach, g)) continue;
            const Hot otherHot = hot_[other];
            const bool trigger = rowHot.trigger || otherHot.trigger;
            if (g.depth >= -skin) pairs_.Add(row, other, trigger);
            if (trigger || !(rowHot.movable || otherHot.movable)) continue;

            SolverContact c;
            c.key = (uint64_t{row} << 32) | other;
            c.a = rowHot.movable ? rowHot.body : kNoBody;
            c.b = otherHot.movable ? otherHot.body : kNoBody;
            c.normal = g.normal;
            c.depth = g.depth;
            contacts_.push_back(c);
        }
    }
}

void PhysicsSpace::Step(float dt) {
    events_.clear();
    if (!(dt > 0.0f)) return;

    if (anyForget_) {
        pairs_.Forget(forget_);
        solver_.Forget(forget_);
        std::fill(forget_.begin(), forget_.end(), 0);
        anyForget_ = false;
    }
    if (rekey_) {
        pairs_.Rekey([this](ColliderId a, ColliderId b) { return RowOf(a, b); });
        solver_.Forget();
        rekey_ = false;
    }

    Integrate(dt);
    PlaceColliders();
    FindPairs();
    solver_.Solve(bodies_, contacts_,
                  ContactSolver::Settings{settings_.iterations, settings_.friction, settings_.warmStart,
                                          settings_.maxPushPerPass});
    pairs_.Diff(events_);
    placed_ = false;  // bodies moved while solving
}

// --- Queries ---

void PhysicsSpace::Refresh() {
    if (placed_) return;
    PlaceColliders();
}

void PhysicsSpace::Query(const WorldShape& volume, std::vector<ColliderId>& out, bool includeTriggers) {
    Refresh();
    out.clear();
    const Aabb box = volume.Bounds();
    auto consider = [&](uint32_t id) {
        if (!includeTriggers && colliders_[id].trigger) return;
        ContactGeometry g;
        if (Collide(volume, shapes_[id], 0.0f, g)) out.push_back(id);
    };
    fine_.Query(box, consider);
    coarse_.Query(box, consider);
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
        if (!includeTriggers && colliders_[id].trigger) return;
        float t;
        glm::vec3 n;
        if (!RayTest(shapes_[id], origin, d, hit.distance, t, n)) return;
        if (found && (t > hit.distance || (t == hit.distance && id > hit.collider))) return;
        found = true;
        hit.collider = id;
        hit.distance = t;
        hit.normal = n;
    };
    fine_.Query(box, consider);
    coarse_.Query(box, consider);
    if (found) hit.point = origin + d * hit.distance;
    return found;
}

}  // namespace wg
