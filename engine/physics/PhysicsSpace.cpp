/*
 * Stores bodies and colliders in arrays indexed by id, advances them in steps and answers overlap
 * and ray queries. Edits between steps mostly set flags: _placed goes false when placements are
 * stale, _staticDirty asks for the static colliders to be placed again, and the forget and rekey
 * marks wait for the next Step. Step settles those marks, integrates, places colliders, finds
 * pairs, stands bodies on the ground, solves contacts and turns pair changes into events. Queries
 * call Refresh first, so they see edits made since the last step.
 */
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

}  // namespace

// --- Bodies ---

BodyId PhysicsSpace::CreateBody(BodyKind kind, const glm::vec3& position, const glm::quat& rotation) {
    BodyId id;
    // Freed ids are handed out again, last freed first, so a holder must drop its id once the body
    // is destroyed or it may come to name a newer one.
    if (!_freeBodies.empty()) {
        id = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        id = static_cast<BodyId>(_bodies.size());
        _bodies.emplace_back();
        _info.emplace_back();
    }
    // An inverse mass of 0 is what keeps the solver from pushing a body that is not dynamic.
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
        // The collider outlives its body as a static, so its local pose is replaced by the world
        // pose it had: a body at (10, 0, 0) without rotation and a local offset of (1, 0, 0) give
        // (11, 0, 0). Both values are worked out before the record is changed.
        const glm::vec3 p = _bodies[body].position + _info[body].rotation * rec.localPosition;
        const glm::quat q = _info[body].rotation * rec.localRotation;
        rec.body = kNoBody;
        rec.localPosition = p;
        rec.localRotation = q;
        --_info[body].colliders;
        // Losing its body can make the other collider the row of a shared pair, see RowOf.
        Rekey(c);
    }
    _info[body].alive = false;
    _freeBodies.push_back(body);
    StaticChanged();
    _placed = false;
}

// The mass stays in _info while the body is not dynamic, so turning it dynamic again brings back
// its weight, including a mass set in the meantime.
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
    // A zero velocity does not wake a sleeping body, whereas AddImpulse wakes one whatever the
    // impulse.
    if (glm::dot(velocity, velocity) > 0.0f) _info[body].asleep = false;
}

void PhysicsSpace::AddImpulse(BodyId body, const glm::vec3& impulse, ForceSpace space) {
    if (_info[body].kind != BodyKind::Dynamic) return;
    // Self impulses are turned from the body's axes into the world's. The change is divided by
    // mass: an impulse of 10 on a mass of 2 adds 5 to the speed.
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
    // Clearing this raises no ground event. A body still standing when bound again is reported as
    // newly grounded at the next Step, because StandOnGround compares against this flag.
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
        // The mark arrays grow with the colliders because ContactPairs and ContactSolver index
        // them by collider id without a range check.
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
    // The mark stays even if the id is reused before the next Step, so the new collider does not
    // inherit the old one's pairs or pushes.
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
    // Repeating the same pose costs nothing, which spares the coarse grid a rebuild when a static
    // has not moved.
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
    // The local pose is kept as it is but now read in the new body's frame, or in the world's
    // without one. Unless SetPose follows, the collider may jump; DestroyBody converts the pose
    // instead.
    rec.body = target;
    StaticChanged();
    Rekey(collider);
    _placed = false;
}

void PhysicsSpace::SetEnabled(ColliderId collider, bool enabled) {
    ColliderRec& rec = _colliders[collider];
    if (rec.enabled == enabled) return;
    rec.enabled = enabled;
    // Dropping the remembered pairs is what makes contacts end without exit events, and begin with
    // enter events once the collider is enabled again.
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
    // Composed from the current body pose rather than the cached _shapes, so the result is right
    // even while _placed is false. Without a body the local pose is already in world space.
    if (rec.body == kNoBody) return WorldShape::Place(rec.shape, rec.localPosition, rec.localRotation);
    const glm::quat& q = _info[rec.body].rotation;
    return WorldShape::Place(rec.shape, _bodies[rec.body].position + q * rec.localPosition,
                             q * rec.localRotation);
}

bool PhysicsSpace::RowOf(ColliderId a, ColliderId b) const {
    const bool aBody = _colliders[a].body != kNoBody;
    const bool bBody = _colliders[b].body != kNoBody;
    // The row is the side with a body, or the lower id when both have one. If 7 has a body and 3
    // is static, 7 is the row; if both have bodies, 3 is. Two statics give false in either order.
    return aBody && (!bBody || a < b);
}

// --- Stepping ---

void PhysicsSpace::Integrate(float dt) {
    const glm::vec3 g = _settings.gravity * dt;
    // What a standing body's weight lets friction take off its slide this step.
    const float groundGrip = _settings.friction * std::fabs(_settings.gravity.y) * dt;
    // How far each body drops in this step, by body id: falling at 3 with dt 0.02 gives 0.06.
    // Bodies that rise, sleep or are not dynamic keep 0.
    _fall.assign(_bodies.size(), 0.0f);
    for (BodyId id = 0; id < _bodies.size(); ++id) {
        const BodyInfo& info = _info[id];
        if (!info.alive || info.kind != BodyKind::Dynamic || info.asleep) continue;
        SolverBody& b = _bodies[id];
        // A grounded body given an upward velocity skips this branch, so a jump is not cancelled
        // and gravity acts on it at once.
        if (info.grounded && b.velocity.y <= 0.0f) {
            // Standing: the ground holds it up and rubs its slide away.
            b.velocity.y = 0.0f;
            const float speed = glm::length(glm::vec2(b.velocity.x, b.velocity.z));
            if (speed > 0.0f) {
                // With friction 0.6, gravity.y -10 and dt 0.02 the grip is 0.12: a slide of 1
                // keeps 0.88 of its speed, and one of 0.1 stops instead of reversing. Without
                // gravity there is no weight, hence no grip.
                const float kept = info.useGravity ? std::max(0.0f, speed - groundGrip) / speed : 1.0f;
                b.velocity.x *= kept;
                b.velocity.z *= kept;
            }
        } else if (info.useGravity) {
            b.velocity += g;
        }
        // Implicit damping: never overshoots, however large the coefficient.
        if (info.damping > 0.0f) b.velocity *= 1.0f / (1.0f + info.damping * dt);
        // The position moves by the velocity just updated, not the one the step began with; this
        // order keeps the integration steadier.
        b.position += b.velocity * dt;
        if (b.velocity.y < 0.0f) _fall[id] = -b.velocity.y * dt;
    }
}

void PhysicsSpace::PlaceColliders() {
    _rows.clear();
    _smallStatics.clear();
    // Statics are placed only when one has changed; otherwise their entries in _shapes, _bounds
    // and rec.large from the last such pass are used again. Body colliders are placed every time.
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
            // Only the ground plane counts: a tower 10 wide and 80 high is still small. The width
            // includes the margin added in place.
            rec.large = std::max(b.max.x - b.min.x, b.max.z - b.min.z) > kLargeStatic;
            if (rec.large) _largeItems.push_back(id);
        }
        if (!rec.large) _smallStatics.push_back(id);
    }
    // Must come after the loop, since AutoCellSize reads the rows and bounds it has just filled.
    _cellSize = _settings.cellSize > 0.0f ? _settings.cellSize : AutoCellSize();
    if (statics) {
        _coarse.Build(kCoarseCell, _largeItems, _bounds);
        _staticDirty = false;
    }
    // The fine grid now holds old bounds; Refresh rebuilds it when a query first needs it, so
    // steps without queries do not pay for it.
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
    // Widths of 1 and 3 have a mean of 2 and give a cell of 2.1, as does having no usable width at
    // all. The clamp keeps tiny or huge bodies from producing extreme cells.
    const float mean = counted == 0 ? 2.0f : static_cast<float>(sum / static_cast<double>(counted));
    return std::clamp(mean * 1.05f, 0.25f, 16.0f);
}

void PhysicsSpace::StandOnGround() {
    _standingHeights.clear();
    const float skin = _settings.contactSkin;
    for (BodyId id = 0; id < _bodies.size(); ++id) {
        BodyInfo& info = _info[id];
        if (!info.alive || !info.groundBound) continue;
        SolverBody& b = _bodies[id];
        // Feet up to one skin above the support still count as standing, so a tiny gap does not
        // make the body flicker between grounded and falling.
        const bool under = _support[id] != kNoSupport && _feet[id] <= _support[id] + skin;
        const bool standing = under && b.velocity.y <= 0.0f;
        if (standing && Movable(id)) {
            // Works both ways: with support at 2.0, feet at 1.9 are lifted by 0.1 and feet
            // hovering within the skin are lowered.
            b.position.y += _support[id] - _feet[id];
            if (!info.grounded) {
                // Coming down: the ground takes the fall, and friction the slide with it.
                const float speed = glm::length(glm::vec2(b.velocity.x, b.velocity.z));
                if (speed > 0.0f) {
                    // velocity.y is negative or zero here, so adding it takes speed away: landing
                    // at -5 with friction 0.6 removes 3, and a slide of 4 keeps a quarter. This
                    // must run before velocity.y is cleared.
                    const float kept = std::max(0.0f, speed + _settings.friction * b.velocity.y) / speed;
                    b.velocity.x *= kept;
                    b.velocity.z *= kept;
                }
            }
            b.velocity.y = 0.0f;
            // Kept so that Step can restore this height after the solver, whose pushes may point
            // up or down.
            _standingHeights.emplace_back(id, b.position.y);
        }
        // Events are raised only on a change. A standing body that Movable rejects is still
        // reported, though it is not moved.
        if (standing != info.grounded) {
            info.grounded = standing;
            _groundEvents.push_back({id, standing});
        }
    }
}

void PhysicsSpace::Step(float dt) {
    _events.clear();
    _groundEvents.clear();
    // The negated test also stops a NaN dt. Events are already cleared by then, so such a call
    // reports none, and pending marks wait for the next real step.
    if (!(dt > 0.0f)) return;

    // Forgetting goes before rekeying, so that pairs of a destroyed collider are gone before RowOf
    // is asked about an id that may have a new owner.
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

    // PlaceColliders needs the positions Integrate has just written, and StandOnGround must run
    // before Solve so that the heights to restore are known.
    Integrate(dt);
    PlaceColliders();
    FindPairs();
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
    // After a Step or an edit that clears _placed, the first query pays for placement and the fine
    // grid; later ones reuse both until something changes.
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
        // The grid bounds carry a margin, so this exact test with a skin of 0 drops colliders that
        // are merely near.
        if (Collide(volume, _shapes[id], 0.0f, g)) out.push_back(id);
    };
    _fine.Query(box, consider);
    _coarse.Query(box, consider);
    // Sorting makes the result independent of the order in which the grids visit colliders, and
    // lets unique drop an id that was met more than once.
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
    // Negated comparisons reject NaN as well as a zero direction or a negative distance. An
    // infinite distance would put infinities or NaN into the box below. The hit is left untouched
    // here, but a later miss changes its distance, so read it only on true.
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
        // The nearest hit wins, and at equal distance the lower id, so visiting order does not
        // matter: ids 9 and 4 both at 3.0 give 4. Checking found first keeps the caller's old
        // hit.collider out of the comparison.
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
