#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsSpace.h"

namespace wg {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Runtime;

// What a ray met: the collider, the point and the surface normal there, and
// how far along the ray it lies.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

// The runtime's physics: mirrors the enabled Rigidbody and Collider
// components into a PhysicsSpace, steps it once per fixed step and hands its
// contact events to the components. One per runtime, reached as
// runtime.system<PhysicsWorld>() and made by the first body or collider;
// it steps from the runtime's fixed-step hook, after every component's
// OnFixedStep.
//
// A step: transforms moved by code since the last step are taken in (a
// kinematic body is moved this way; a dynamic one is teleported and any
// overlap it lands in is resolved by this step); the space steps; dynamic
// bodies' positions are written back to their transforms; then each contact
// change is delivered, to the components on the collider's object and on the
// object carrying its body, with the other side's collider. Rotation is
// always the code's: the space never turns a body.
//
// Only what someone listens to is delivered: the world keeps, per collider,
// the components of both objects that define contact callbacks (read off
// their types) and the tags they want (Component::contactInterest), and tells
// the space, so that pairs nobody wants (the bodies of a crowd among
// themselves, a crowd and the ground or the zones it stands in) raise no
// events at all. After the contacts, the components on a ground-bound body's
// object hear OnLeftGround / OnLanded.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);

    glm::vec3 gravity() const { return _space.settings().gravity; }
    void SetGravity(const glm::vec3& g) { _space.settings().gravity = g; }
    PhysicsSpace& space() { return _space; }

    // Queries see the colliders where the last step left them (plus changes
    // made through the physics components since). Results ascend in a fixed
    // order, so game code that picks the first one repeats run after run.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, bool includeTriggers = true);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                      bool includeTriggers = true);
    // The nearest collider along the ray within maxDistance (direction need
    // not be unit length). A ray starting inside a shape hits it at distance 0.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 bool includeTriggers = false);

    // A component on one of a collider's objects that takes contacts.
    struct Listener {
        Component* component;
        const ContactInterest* interest;  // null: every tag
        std::uint16_t calls;
    };

    size_t bodyCount() const { return _bodyCount; }
    size_t colliderCount() const { return _colliderCount; }

private:
    friend class Collider;
    friend class Rigidbody;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Puts a registered collider on the nearest registered body above it (or none).
    void Reattach(Collider& collider);
    void UpdateShape(Collider& collider);
    void UpdatePose(Collider& collider);

    // With nothing left in it (its scene gone), the world starts over as a new one: the next
    // scene's bodies and colliders get the ids, and so the order, that a fresh world would
    // give them, and a match plays the same whatever scenes came before it.
    void StartOverIfEmpty();
    void SyncIn();
    void SyncOut();
    void Deliver();
    void DeliverGround();

    struct Listeners {
        std::vector<Listener> own;   // on the collider's object
        std::vector<Listener> body;  // on its body's object, when that is another one
        const GameObject* ownObject = nullptr;
        const GameObject* bodyObject = nullptr;
        std::uint32_t ownVersion = 0;
        std::uint32_t bodyVersion = 0;
        TagId tag = 0;
        bool stale = true;
    };
    // Reads them again when a component, the tag or the body changed, and
    // hands the space the collider's contact filter.
    void RefreshListeners(Collider& collider);

    Runtime& _runtime;
    PhysicsSpace _space;
    std::vector<Rigidbody*> _bodies;    // by BodyId
    std::vector<Collider*> _colliders;  // by ColliderId
    // By ColliderId: which registration holds the slot (one freed and reused
    // by a callback is another collider), 0 for none.
    std::vector<uint64_t> _serials;
    std::vector<Listeners> _listeners;  // by ColliderId
    size_t _bodyCount = 0;
    size_t _colliderCount = 0;
    struct Delivery {
        ContactEvent event;
        uint64_t serialA;
        uint64_t serialB;
    };
    std::vector<Delivery> _deliveries;
    uint64_t _nextSerial = 1;
    bool _stepping = false;
    std::vector<ColliderId> _found;
};

}  // namespace wg
