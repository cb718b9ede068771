/*
 * Mirrors registered Rigidbody and Collider components into a PhysicsSpace and turns the space's
 * contact and ground events into calls on components. The per-body and per-collider arrays are
 * indexed by the ids the space hands out, so a registration, its slot and the component's own id
 * and world pointer must change together. A fixed step reads transforms, simulates, writes
 * positions back and then runs callbacks. Those callbacks may add or remove components, so contact
 * delivery relies on registration serials and checks both sides again after a call.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/UncaughtError.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace wg {
namespace {

// Depends on enum order: phases count 0, 1, 2 and ContactCallback must list the three trigger
// callbacks before the three collision ones. A trigger Exit gives 0 + 2 = 2, a collision Stay
// gives 3 + 1 = 4.
ContactCallback CallbackOf(const ContactEvent& e) {
    const int phase = static_cast<int>(e.phase);
    return static_cast<ContactCallback>((e.trigger ? 0 : 3) + phase);
}

void Invoke(Component& target, Collider& other, const ContactEvent& e) {
    try {
        if (e.trigger) {
            switch (e.phase) {
                case ContactPhase::Enter:
                    target.OnTriggerEnter(other);
                    break;
                case ContactPhase::Stay:
                    target.OnTriggerStay(other);
                    break;
                case ContactPhase::Exit:
                    target.OnTriggerExit(other);
                    break;
            }
        } else {
            switch (e.phase) {
                case ContactPhase::Enter:
                    target.OnCollisionEnter(other);
                    break;
                case ContactPhase::Stay:
                    target.OnCollisionStay(other);
                    break;
                case ContactPhase::Exit:
                    target.OnCollisionExit(other);
                    break;
            }
        }
    } catch (const std::exception& ex) {
        UncaughtError::Report("contact callback of " + target.gameObject().name + " failed: " + ex.what());
    }
}

// The centre takes the signed scale, so a mirrored object mirrors its offset, while the extents
// take the absolute scale and are not flipped negative. With scale (-2, 1, 3), a sphere of radius
// 0.5 centred at x = 1 becomes radius 1.5 centred at x = -2.
ShapeDesc Scaled(ShapeDesc d, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    d.center *= scale;
    switch (d.kind) {
        case ShapeKind::Sphere:
            d.radius *= std::max({s.x, s.y, s.z});
            break;
        case ShapeKind::Capsule:
            // A capsule stays upright and round, so only y stretches its length and the wider of x
            // and z sets its radius.
            d.radius *= std::max(s.x, s.z);
            d.height *= s.y;
            break;
        case ShapeKind::Box:
            d.size *= s;
            break;
    }
    return d;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _runtime(runtime) {
    _runtime.AddFixedStepHook(this, [this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    _runtime.RemoveFixedStepHooks(this);
    // Components that outlive the world must not call back into it.
    for (Collider* c : _colliders)
        if (c) {
            c->_world = nullptr;
            c->_body = nullptr;
        }
    for (Rigidbody* b : _bodies)
        if (b) {
            b->_world = nullptr;
            b->_colliders.clear();
        }
}

// --- Registration ---

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb._world) return;
    // Before CreateBody, because it may replace the whole space and with it any id just handed
    // out.
    StartOverIfEmpty();
    const Transform& t = rb.transform();
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    const BodyId id = _space.CreateBody(rb._kinematic ? BodyKind::Kinematic : BodyKind::Dynamic, p, q);
    _space.SetMass(id, rb._mass);
    _space.SetLinearDamping(id, rb._damping);
    _space.SetUseGravity(id, rb._useGravity);
    _space.SetVelocity(id, rb._velocity);
    _space.SetGroundBound(id, rb._groundBound);
    if (rb._asleep) _space.Sleep(id);
    rb._world = this;
    rb._id = id;
    rb._syncedPosition = p;
    rb._syncedRotation = q;
    if (_bodies.size() <= id) _bodies.resize(id + 1, nullptr);
    _bodies[id] = &rb;
    ++_bodyCount;
    // Colliders already on below (enabled before this body) now move with it.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (c->_world == this && c->_body != &rb) Reattach(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb._world != this) return;
    std::vector<Collider*> attached;
    attached.swap(rb._colliders);
    // Detached first, so the space need not look for them.
    for (Collider* c : attached) _space.Attach(c->_id, kNoBody);
    _space.DestroyBody(rb._id);
    _bodies[rb._id] = nullptr;
    --_bodyCount;
    rb._velocity = glm::vec3(0.0f);
    // Must be cleared before the Reattach calls below, which take the nearest body whose _world is
    // this one and would otherwise choose the leaving body again.
    rb._world = nullptr;
    rb._id = kNoBody;
    for (Collider* c : attached) {
        // With null here Reattach does not touch the old body's list. If it finds no new body it
        // skips Attach, which is right since the space was told kNoBody above.
        c->_body = nullptr;
        if (c->_world == this) Reattach(*c);
    }
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c._world) return;
    StartOverIfEmpty();
    c._scale = c.transform().lossyScale();
    const ColliderId id = _space.CreateCollider(Scaled(c.LocalShape(), c._scale));
    _space.SetTrigger(id, c._trigger);
    c._world = this;
    c._id = id;
    c._body = nullptr;
    if (_colliders.size() <= id) {
        _colliders.resize(id + 1, nullptr);
        _serials.resize(id + 1, 0);
        _listeners.resize(id + 1);
    }
    _colliders[id] = &c;
    // The slot may still hold the lists of an earlier collider, and the new one has not given the
    // space its contact filter yet.
    _listeners[id].stale = true;
    // Each registration gets its own number, so an event recorded for serial 7 in a slot no longer
    // matches once that slot is refilled under serial 12.
    _serials[id] = _nextSerial++;
    ++_colliderCount;
    Reattach(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c._world != this) return;
    if (c._body) std::erase(c._body->_colliders, &c);
    c._body = nullptr;
    _space.DestroyCollider(c._id);
    _colliders[c._id] = nullptr;
    // Serials start at 1, so 0 matches no recorded event and pending deliveries for this collider
    // are dropped.
    _serials[c._id] = 0;
    --_colliderCount;
    c._world = nullptr;
    c._id = kNoCollider;
}

// The search starts at the collider's own object, so a body there wins over one on a parent.
// Bodies not registered here are passed over.
void PhysicsWorld::Reattach(Collider& c) {
    c._parent = c.gameObject().parent();
    Rigidbody* target = nullptr;
    for (GameObject* o = &c.gameObject(); o && !target; o = o->parent()) {
        for (const auto& comp : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && rb->_world == this) {
                target = rb;
                break;
            }
        }
    }
    if (target != c._body) {
        if (c._body) std::erase(c._body->_colliders, &c);
        c._body = target;
        if (target) target->_colliders.push_back(&c);
        _space.Attach(c._id, target ? target->_id : kNoBody);
        _listeners[c._id].stale = true;
    }
    // Done even when the body is unchanged. The pose is relative to the body or to the world
    // depending on _body, so this must follow the assignment above.
    UpdatePose(c);
}

namespace {

// The components of `object` that define a contact callback, and the tags they want.
void Collect(const GameObject& object, std::vector<PhysicsWorld::Listener>& out, TagMask& wants) {
    // `out` starts afresh but `wants` is only added to, so calling this for two objects with the
    // same mask gives the union of their tags.
    out.clear();
    for (const auto& owned : object.components()) {
        Component* comp = owned.get();
        const std::uint16_t calls = comp->calls() & ComponentCalls::kContacts;
        if (!calls) continue;
        const ContactInterest* interest = comp->contactInterest();
        for (int k = 0; k < kContactCallbacks; ++k) {
            const auto callback = static_cast<ContactCallback>(k);
            if (calls & ComponentCalls::Contact(callback))
                wants |= interest ? interest->Mask(callback) : kAllTags;
        }
        out.push_back({comp, interest, calls});
    }
}

}  // namespace

void PhysicsWorld::RefreshListeners(Collider& c) {
    Listeners& l = _listeners[c._id];
    const GameObject& own = c.gameObject();
    const GameObject* bodyObject = c._body ? &c._body->gameObject() : nullptr;
    // A body on the collider's own object is already covered by `own`; listing it in `body` too
    // would call its components twice for one event.
    if (bodyObject == &own) bodyObject = nullptr;
    if (!l.stale && l.ownObject == &own && l.ownVersion == own.componentsVersion() && l.tag == own.tag.id() &&
        l.bodyObject == bodyObject && (!bodyObject || l.bodyVersion == bodyObject->componentsVersion()))
        return;
    TagMask wants = 0;
    Collect(own, l.own, wants);
    if (bodyObject)
        Collect(*bodyObject, l.body, wants);
    else
        l.body.clear();
    l.ownObject = &own;
    l.ownVersion = own.componentsVersion();
    l.bodyObject = bodyObject;
    l.bodyVersion = bodyObject ? bodyObject->componentsVersion() : 0;
    l.tag = own.tag.id();
    l.stale = false;
    // One mask covers all listeners and callbacks of this collider, so it is coarse and Deliver
    // still checks each listener's own interest.
    _space.SetContactFilter(c._id, l.tag, wants);
}

void PhysicsWorld::UpdateShape(Collider& c) {
    if (c._world != this) return;
    c._scale = c.transform().lossyScale();
    _space.SetShape(c._id, Scaled(c.LocalShape(), c._scale));
}

void PhysicsWorld::UpdatePose(Collider& c) {
    const Transform& t = c.transform();
    if (!c._body) {
        _space.SetPose(c._id, t.position(), t.rotation());
        return;
    }
    if (&c.gameObject() == &c._body->gameObject()) {
        _space.SetPose(c._id, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    // Relative to the body as the space has it, which is where the collider
    // will be placed from.
    const glm::quat inverse = glm::conjugate(_space.rotation(c._body->_id));
    // For a unit quaternion the conjugate is the inverse. With the body at (10, 0, 0) turned 90
    // degrees about y and the collider at (10, 0, 2), the offset (0, 0, 2) becomes (-2, 0, 0) in
    // the body's frame. Normalizing holds the rotation at unit length despite rounding.
    _space.SetPose(c._id, inverse * (t.position() - _space.position(c._body->_id)),
                   glm::normalize(inverse * t.rotation()));
}

// --- Stepping ---

namespace {
// What a pass over every body or collider reads of the one `ahead` places on
// is fetched while it works on this one: a crowd is too large to wait on each.
constexpr size_t kAhead = 8;
// Fetches in two stages: the component itself 16 places ahead, then its transform 8 places ahead,
// when the component needed to find it should already be loaded. Only the second stage
// dereferences the entry, so only it checks for null.
template <class T>
void FetchAhead(const std::vector<T*>& list, size_t i) {
    if (i + 2 * kAhead < list.size()) __builtin_prefetch(list[i + 2 * kAhead]);
    if (i + kAhead < list.size() && list[i + kAhead]) __builtin_prefetch(&list[i + kAhead]->transform());
}
}  // namespace

void PhysicsWorld::SyncIn() {
    for (size_t i = 0; i < _bodies.size(); ++i) {
        FetchAhead(_bodies, i);
        Rigidbody* rb = _bodies[i];
        if (!rb) continue;
        const Transform& t = rb->transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        if (p != rb->_syncedPosition) {
            _space.SetPosition(rb->_id, p);
            rb->_syncedPosition = p;
        }
        if (q != rb->_syncedRotation) {
            _space.SetRotation(rb->_id, q);
            rb->_syncedRotation = q;
        }
    }
    // Colliders come after bodies because UpdatePose measures against the body's pose in the
    // space, which the loop above has just brought up to date.
    for (size_t i = 0; i < _colliders.size(); ++i) {
        FetchAhead(_colliders, i);
        Collider* c = _colliders[i];
        if (!c) continue;
        if (c->gameObject().parent() != c->_parent) Reattach(*c);
        RefreshListeners(*c);
        if (c->transform().lossyScale() != c->_scale) UpdateShape(*c);
        if (c->_body && &c->gameObject() == &c->_body->gameObject()) continue;  // pose fixed at attach
        UpdatePose(*c);
    }
}

void PhysicsWorld::SyncOut() {
    for (size_t i = 0; i < _bodies.size(); ++i) {
        FetchAhead(_bodies, i);
        Rigidbody* rb = _bodies[i];
        if (!rb || rb->_kinematic || _space.IsSleeping(rb->_id)) continue;
        const glm::vec3 p = _space.position(rb->_id);
        if (p == rb->_syncedPosition) continue;
        Transform& t = rb->transform();
        t.SetPosition(p);
        // What the transform reads back, so rounding through a parent is not
        // mistaken for a move by code next step.
        rb->_syncedPosition = t.position();
    }
}

void PhysicsWorld::Step(float dt) {
    // Keeps StartOverIfEmpty from replacing the space while its events are being walked, should a
    // callback remove the last component and add another.
    _stepping = true;
    SyncIn();
    _space.Step(dt);
    SyncOut();
    // After SyncOut, so callbacks see the transforms where this step left them.
    Deliver();
    DeliverGround();
    _stepping = false;
}

void PhysicsWorld::StartOverIfEmpty() {
    if (_bodyCount != 0 || _colliderCount != 0 || _stepping) return;
    if (_bodies.empty() && _colliders.empty()) return;  // fresh already
    const PhysicsSpace::Settings settings = _space.settings();
    _space = PhysicsSpace();
    _space.settings() = settings;
    _bodies.clear();
    _colliders.clear();
    _serials.clear();
    _listeners.clear();
    _nextSerial = 1;
    _deliveries.clear();
    _found.clear();
}

void PhysicsWorld::Deliver() {
    // Resolve every event to its colliders before any callback runs: a
    // callback may disable a collider and enable another into the same slot.
    _deliveries.clear();
    for (const ContactEvent& e : _space.events()) {
        const Collider* a = _colliders[e.a];
        const Collider* b = _colliders[e.b];
        if (!a || !b) continue;
        _deliveries.push_back({e, _serials[e.a], _serials[e.b]});
    }
    // Returns null when the slot was freed or refilled since the event was recorded. The index
    // stays in range because these arrays do not shrink during a step.
    auto live = [this](ColliderId id, uint64_t serial) -> Collider* {
        return _serials[id] == serial ? _colliders[id] : nullptr;
    };
    for (const Delivery& d : _deliveries) {
        const ContactCallback callback = CallbackOf(d.event);
        const std::uint16_t call = ComponentCalls::Contact(callback);
        // Calls the listeners of one object for side (self -> other). Only a
        // callback can disable or destroy a side, so liveness is looked at again
        // after each one; false once either side is gone.
        auto send = [&](ColliderId self, uint64_t selfSerial, ColliderId other, uint64_t otherSerial,
                        bool bodySide) -> bool {
            Collider* me = live(self, selfSerial);
            Collider* you = live(other, otherSerial);
            if (!me || !you) return false;
            const TagId otherTag = you->gameObject().tag.id();
            // Looked up afresh each time: a callback that makes a collider may move the lists.
            auto listeners = [&]() -> const std::vector<Listener>& {
                return bodySide ? _listeners[self].body : _listeners[self].own;
            };
            for (size_t i = 0; i < listeners().size(); ++i) {
                const Listener l = listeners()[i];
                if (!(l.calls & call) || !l.component->isActiveAndEnabled()) continue;
                // The mask given to the space is a union, so an event may arrive that this
                // listener did not ask for. If one component wants tag 1 and another tag 2, a
                // contact with tag 2 must pass over the first.
                if (l.interest && !l.interest->Wants(callback, otherTag)) continue;
                Invoke(*l.component, *you, d.event);
                me = live(self, selfSerial);
                you = live(other, otherSerial);
                if (!me || !you) return false;
            }
            return true;
        };
        const ContactEvent& e = d.event;
        // Side a hears first, its own object before its body's, then side b. A false result skips
        // the body's listeners, and the sends for b then find a side gone and call nothing.
        if (send(e.a, d.serialA, e.b, d.serialB, false)) send(e.a, d.serialA, e.b, d.serialB, true);
        if (send(e.b, d.serialB, e.a, d.serialA, false)) send(e.b, d.serialB, e.a, d.serialA, true);
    }
}

// Runs after Deliver, so a contact callback may already have removed the body; an event whose slot
// is now empty is dropped.
void PhysicsWorld::DeliverGround() {
    for (const PhysicsSpace::GroundEvent& e : _space.groundEvents()) {
        Rigidbody* rb = e.body < _bodies.size() ? _bodies[e.body] : nullptr;
        if (!rb) continue;
        const std::uint16_t call = e.grounded ? ComponentCalls::kLanded : ComponentCalls::kLeftGround;
        GameObject& object = rb->gameObject();
        // Indexed, with the size read each time, because a callback may add components and
        // invalidate iterators.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* comp = object.components()[i].get();
            if (!comp->Defines(call) || !comp->isActiveAndEnabled()) continue;
            try {
                if (e.grounded)
                    comp->OnLanded();
                else
                    comp->OnLeftGround();
            } catch (const std::exception& ex) {
                UncaughtError::Report("ground callback of " + object.name + " failed: " + ex.what());
            }
            if (_bodies[e.body] != rb) break;  // the callback took the body away
        }
    }
}

// --- Queries ---

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
    // _found is scratch shared by the overlap queries, so the colliders are copied to a list the
    // caller owns.
    _space.OverlapSphere(center, radius, _found, includeTriggers);
    std::vector<Collider*> out;
    out.reserve(_found.size());
    for (ColliderId id : _found)
        if (_colliders[id]) out.push_back(_colliders[id]);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, bool includeTriggers) {
    _space.OverlapBox(center, halfExtents, rotation, _found, includeTriggers);
    std::vector<Collider*> out;
    out.reserve(_found.size());
    for (ColliderId id : _found)
        if (_colliders[id]) out.push_back(_colliders[id]);
    return out;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, bool includeTriggers) {
    PhysicsSpace::RayHit h;
    // On a miss `hit` is left as the caller passed it.
    if (!_space.Raycast(origin, direction, maxDistance, h, includeTriggers)) return false;
    hit.collider = _colliders[h.collider];
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    return hit.collider != nullptr;
}

}  // namespace wg
