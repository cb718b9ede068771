#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace wg {
namespace {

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
        Log::Error("contact callback of " + target.gameObject().name + " failed: " + ex.what());
    }
}

ShapeDesc Scaled(ShapeDesc d, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    d.center *= scale;
    switch (d.kind) {
        case ShapeKind::Sphere:
            d.radius *= std::max({s.x, s.y, s.z});
            break;
        case ShapeKind::Capsule:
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

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime) {
    runtime_.AddFixedStepHook(this, [this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    runtime_.RemoveFixedStepHooks(this);
    // Components that outlive the world must not call back into it.
    for (Collider* c : colliders_)
        if (c) {
            c->world_ = nullptr;
            c->body_ = nullptr;
        }
    for (Rigidbody* b : bodies_)
        if (b) {
            b->world_ = nullptr;
            b->colliders_.clear();
        }
}

// --- Registration ---

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.world_) return;
    const Transform& t = rb.transform();
    const glm::vec3 p = t.position();
    const glm::quat q = t.rotation();
    const BodyId id = space_.CreateBody(rb.kinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic, p, q);
    space_.SetMass(id, rb.mass_);
    space_.SetLinearDamping(id, rb.damping_);
    space_.SetUseGravity(id, rb.useGravity_);
    space_.SetVelocity(id, rb.velocity_);
    if (rb.asleep_) space_.Sleep(id);
    rb.world_ = this;
    rb.id_ = id;
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = q;
    if (bodies_.size() <= id) bodies_.resize(id + 1, nullptr);
    bodies_[id] = &rb;
    ++bodyCount_;
    // Colliders already on below (enabled before this body) now move with it.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (c->world_ == this && c->body_ != &rb) Reattach(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb.world_ != this) return;
    std::vector<Collider*> attached;
    attached.swap(rb.colliders_);
    // Detached first, so the space need not look for them.
    for (Collider* c : attached) space_.Attach(c->id_, kNoBody);
    space_.DestroyBody(rb.id_);
    bodies_[rb.id_] = nullptr;
    --bodyCount_;
    rb.velocity_ = glm::vec3(0.0f);
    rb.world_ = nullptr;
    rb.id_ = kNoBody;
    for (Collider* c : attached) {
        c->body_ = nullptr;
        if (c->world_ == this) Reattach(*c);
    }
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.world_) return;
    c.scale_ = c.transform().lossyScale();
    const ColliderId id = space_.CreateCollider(Scaled(c.LocalShape(), c.scale_));
    space_.SetTrigger(id, c.trigger_);
    c.world_ = this;
    c.id_ = id;
    c.body_ = nullptr;
    if (colliders_.size() <= id) {
        colliders_.resize(id + 1, nullptr);
        serials_.resize(id + 1, 0);
    }
    colliders_[id] = &c;
    serials_[id] = nextSerial_++;
    ++colliderCount_;
    Reattach(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.world_ != this) return;
    if (c.body_) std::erase(c.body_->colliders_, &c);
    c.body_ = nullptr;
    space_.DestroyCollider(c.id_);
    colliders_[c.id_] = nullptr;
    serials_[c.id_] = 0;
    --colliderCount_;
    c.world_ = nullptr;
    c.id_ = kNoCollider;
}

void PhysicsWorld::Reattach(Collider& c) {
    c.parent_ = c.gameObject().parent();
    Rigidbody* target = nullptr;
    for (GameObject* o = &c.gameObject(); o && !target; o = o->parent()) {
        for (const auto& comp : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && rb->world_ == this) {
                target = rb;
                break;
            }
        }
    }
    if (target != c.body_) {
        if (c.body_) std::erase(c.body_->colliders_, &c);
        c.body_ = target;
        if (target) target->colliders_.push_back(&c);
        space_.Attach(c.id_, target ? target->id_ : kNoBody);
    }
    UpdatePose(c);
}

void PhysicsWorld::UpdateShape(Collider& c) {
    if (c.world_ != this) return;
    c.scale_ = c.transform().lossyScale();
    space_.SetShape(c.id_, Scaled(c.LocalShape(), c.scale_));
}

void PhysicsWorld::UpdatePose(Collider& c) {
    const Transform& t = c.transform();
    if (!c.body_) {
        space_.SetPose(c.id_, t.position(), t.rotation());
        return;
    }
    if (&c.gameObject() == &c.body_->gameObject()) {
        space_.SetPose(c.id_, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    // Relative to the body as the space has it, which is where the collider
    // will be placed from.
    const glm::quat inverse = glm::conjugate(space_.rotation(c.body_->id_));
    space_.SetPose(c.id_, inverse * (t.position() - space_.position(c.body_->id_)),
                   glm::normalize(inverse * t.rotation()));
}

// --- Stepping ---

void PhysicsWorld::SyncIn() {
    for (Rigidbody* rb : bodies_) {
        if (!rb) continue;
        const Transform& t = rb->transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        if (p != rb->syncedPosition_) {
            space_.SetPosition(rb->id_, p);
            rb->syncedPosition_ = p;
        }
        if (q != rb->syncedRotation_) {
            space_.SetRotation(rb->id_, q);
            rb->syncedRotation_ = q;
        }
    }
    for (Collider* c : colliders_) {
        if (!c) continue;
        if (c->gameObject().parent() != c->parent_) Reattach(*c);
        if (c->transform().lossyScale() != c->scale_) UpdateShape(*c);
        if (c->body_ && &c->gameObject() == &c->body_->gameObject()) continue;  // pose fixed at attach
        UpdatePose(*c);
    }
}

void PhysicsWorld::SyncOut() {
    for (Rigidbody* rb : bodies_) {
        if (!rb || rb->kinematic_ || space_.IsSleeping(rb->id_)) continue;
        const glm::vec3 p = space_.position(rb->id_);
        if (p == rb->syncedPosition_) continue;
        Transform& t = rb->transform();
        t.SetPosition(p);
        // What the transform reads back, so rounding through a parent is not
        // mistaken for a move by code next step.
        rb->syncedPosition_ = t.position();
    }
}

void PhysicsWorld::Step(float dt) {
    SyncIn();
    space_.Step(dt);
    SyncOut();
    Deliver();
}

void PhysicsWorld::Deliver() {
    // Resolve every event to its colliders before any callback runs: a
    // callback may disable a collider and enable another into the same slot.
    deliveries_.clear();
    for (const ContactEvent& e : space_.events()) {
        const Collider* a = colliders_[e.a];
        const Collider* b = colliders_[e.b];
        if (!a || !b) continue;
        deliveries_.push_back({e, serials_[e.a], serials_[e.b]});
    }
    auto live = [this](ColliderId id, uint64_t serial) -> Collider* {
        return serials_[id] == serial ? colliders_[id] : nullptr;
    };
    for (const Delivery& d : deliveries_) {
        // Calls the enabled components of one object for side (self -> other).
        // Only a callback can disable or destroy a side, so liveness is looked
        // at again after each one; false once either side is gone.
        auto send = [&](ColliderId self, uint64_t selfSerial, ColliderId other, uint64_t otherSerial,
                        bool bodySide) -> bool {
            Collider* me = live(self, selfSerial);
            Collider* you = live(other, otherSerial);
            if (!me || !you) return false;
            GameObject* target = &me->gameObject();
            if (bodySide) {
                if (!me->body_ || &me->body_->gameObject() == target) return true;
                target = &me->body_->gameObject();
            }
            const Component* body = me->body_;
            for (size_t i = 0; i < target->components().size(); ++i) {
                Component* comp = target->components()[i].get();
                // The collider and its body have nothing to do with contacts.
                if (comp == me || comp == body || !comp->isActiveAndEnabled()) continue;
                Invoke(*comp, *you, d.event);
                me = live(self, selfSerial);
                you = live(other, otherSerial);
                if (!me || !you) return false;
            }
            return true;
        };
        const ContactEvent& e = d.event;
        if (send(e.a, d.serialA, e.b, d.serialB, false)) send(e.a, d.serialA, e.b, d.serialB, true);
        if (send(e.b, d.serialB, e.a, d.serialA, false)) send(e.b, d.serialB, e.a, d.serialA, true);
    }
}

// --- Queries ---

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
    space_.OverlapSphere(center, radius, found_, includeTriggers);
    std::vector<Collider*> out;
    out.reserve(found_.size());
    for (ColliderId id : found_)
        if (colliders_[id]) out.push_back(colliders_[id]);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, bool includeTriggers) {
    space_.OverlapBox(center, halfExtents, rotation, found_, includeTriggers);
    std::vector<Collider*> out;
    out.reserve(found_.size());
    for (ColliderId id : found_)
        if (colliders_[id]) out.push_back(colliders_[id]);
    return out;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, bool includeTriggers) {
    PhysicsSpace::RayHit h;
    if (!space_.Raycast(origin, direction, maxDistance, h, includeTriggers)) return false;
    hit.collider = colliders_[h.collider];
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    return hit.collider != nullptr;
}

}  // namespace wg
