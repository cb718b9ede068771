#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ContactInterest.h"
#include "engine/physics/CellGrid.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RadixSort.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/WorldShape.h"

namespace wg {

// Bodies and colliders as plain data, stepped at a fixed rate. It knows
// nothing of scene objects: the engine's PhysicsWorld mirrors transforms in
// and out of it and turns its contact events into component callbacks.
//
// A step: integrate velocities (gravity, damping) and positions of awake
// dynamic bodies; place every enabled collider; find the pairs that touch,
// sweeping the colliders sorted by the cell of a grid over the ground (pairs
// need a body on at least one side; wide static zones and ground are looked up
// per body); stand ground-bound bodies on the ground; push solid contacts
// apart; compare the touching pairs with the last step's to give enter / stay /
// exit events.
//
// Events are kept only for pairs someone listens to: each collider carries the
// tag of its object and the tags its listeners want (SetContactFilter), and a
// pair where neither side wants the other's tag is never followed (a solid one
// is still pushed apart). Until told otherwise a collider wants every tag.
//
// A ground-bound body (a walker in a crowd) is solved in the ground plane while
// it stands: it rests on the top of the static solid box under its middle,
// without gravity, slowed by friction, and others push it only across the
// ground, so a pressed crowd spreads instead of piling up. It leaves the ground
// when it is thrown upwards or nothing is under it, flies as any body does and
// stands again where it comes down on a top; groundEvents() tells when.
class PhysicsSpace {
public:
    struct Settings {
        glm::vec3 gravity{0.0f, -9.81f, 0.0f};
        float contactSkin = 0.01f;  // shapes this close count as touching, so resting contacts hold
        // Solid shapes this close are handed to the solver though not touching:
        // pushes within a step move bodies into neighbours they were not touching.
        float solverMargin = 0.1f;
        float cellSize = 0.0f;  // grid cell edge; 0 picks one from the bodies' sizes each step
        float friction = 0.6f;
        int iterations = 6;
        float warmStart = 1.0f;       // share of last step's contact pushes applied before relaxing
        float maxPushPerPass = 0.2f;  // most a contact separates its shapes in one relaxation pass
    };

    Settings& settings() { return _settings; }
    const Settings& settings() const { return _settings; }

    // --- Bodies ---
    BodyId CreateBody(BodyKind kind, const glm::vec3& position,
                      const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // The body's colliders stay where they are, as static colliders.
    void DestroyBody(BodyId body);
    bool IsBody(BodyId body) const { return body < _bodies.size() && _info[body].alive; }

    BodyKind kind(BodyId body) const { return _info[body].kind; }
    void SetKind(BodyId body, BodyKind kind);
    float mass(BodyId body) const { return _info[body].mass; }
    void SetMass(BodyId body, float mass);
    float linearDamping(BodyId body) const { return _info[body].damping; }
    void SetLinearDamping(BodyId body, float damping) { _info[body].damping = std::max(0.0f, damping); }
    bool useGravity(BodyId body) const { return _info[body].useGravity; }
    void SetUseGravity(BodyId body, bool on) { _info[body].useGravity = on; }

    glm::vec3 position(BodyId body) const { return _bodies[body].position; }
    glm::quat rotation(BodyId body) const { return _info[body].rotation; }
    glm::vec3 velocity(BodyId body) const { return _bodies[body].velocity; }
    // Moves the body at once; overlaps this causes are resolved by the next step.
    void SetPosition(BodyId body, const glm::vec3& position);
    void SetRotation(BodyId body, const glm::quat& rotation);
    void SetVelocity(BodyId body, const glm::vec3& velocity);
    // An instant change of momentum (velocity += impulse / mass), in world
    // axes or the body's own. Kinematic bodies ignore it; a sleeping one wakes.
    void AddImpulse(BodyId body, const glm::vec3& impulse, ForceSpace space = ForceSpace::World);

    // A sleeping body keeps still (and stops others like a fixed one) until woken.
    void Sleep(BodyId body);
    void WakeUp(BodyId body) { _info[body].asleep = false; }
    bool IsSleeping(BodyId body) const { return _info[body].asleep; }

    // Ground-bound bodies (above). A body made ground-bound counts as in the air
    // until a step finds it standing.
    void SetGroundBound(BodyId body, bool on);
    bool groundBound(BodyId body) const { return _info[body].groundBound; }
    bool IsGrounded(BodyId body) const { return _info[body].grounded; }

    // --- Colliders ---
    ColliderId CreateCollider(const ShapeDesc& shape, BodyId body = kNoBody);
    void DestroyCollider(ColliderId collider);
    bool IsCollider(ColliderId collider) const {
        return collider < _colliders.size() && _colliders[collider].alive;
    }

    const ShapeDesc& shape(ColliderId collider) const { return _colliders[collider].shape; }
    void SetShape(ColliderId collider, const ShapeDesc& shape);
    // Pose relative to the collider's body, or in the world when it has none.
    void SetPose(ColliderId collider, const glm::vec3& position, const glm::quat& rotation);
    BodyId bodyOf(ColliderId collider) const { return _colliders[collider].body; }
    void Attach(ColliderId collider, BodyId body);

    // Disabling ends the collider's pairs without exit events; enabling it
    // again reports enter for whatever it then touches.
    void SetEnabled(ColliderId collider, bool enabled);
    bool enabled(ColliderId collider) const { return _colliders[collider].enabled; }
    void SetTrigger(ColliderId collider, bool trigger) { _colliders[collider].trigger = trigger; }
    bool isTrigger(ColliderId collider) const { return _colliders[collider].trigger; }
    // The tag of the collider's object and the tags whose contacts its side
    // wants (kAllTags when unknown). A pair is followed when either side wants
    // the other's tag.
    void SetContactFilter(ColliderId collider, TagId tag, TagMask listens);

    // Where the collider is now (from its body's or its own pose).
    WorldShape Placement(ColliderId collider) const;

    // --- Stepping ---
    void Step(float dt);
    // The events of the last step, in a fixed order.
    const std::vector<ContactEvent>& events() const { return _events; }
    struct GroundEvent {
        BodyId body;
        bool grounded;  // true: it stood on the ground; false: it left it
    };
    // Ground-bound bodies that landed or left the ground in the last step, by id.
    const std::vector<GroundEvent>& groundEvents() const { return _groundEvents; }
    // How many touching pairs the last step followed, and how many solid contacts it solved.
    std::size_t followedPairs() const { return _pairs.previous().size(); }
    std::size_t solvedContacts() const { return _contacts.size(); }

    // --- Queries: enabled colliders overlapping a volume, ascending by id ---
    void OverlapSphere(const glm::vec3& center, float radius, std::vector<ColliderId>& out,
                       bool includeTriggers = true);
    void OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                    std::vector<ColliderId>& out, bool includeTriggers = true);

    struct RayHit {
        ColliderId collider = kNoCollider;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        float distance = 0.0f;
    };
    // The nearest enabled collider along the ray (ties: the lower id).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RayHit& hit,
                 bool includeTriggers = false);

    size_t bodyCapacity() const { return _bodies.size(); }
    size_t colliderCapacity() const { return _colliders.size(); }

private:
    struct BodyInfo {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float mass = 1.0f;
        float damping = 0.0f;
        uint32_t colliders = 0;  // attached, alive
        BodyKind kind = BodyKind::Dynamic;
        bool useGravity = true;
        bool asleep = false;
        bool alive = false;
        bool groundBound = false;
        bool grounded = false;
    };
    struct ColliderRec {
        ShapeDesc shape;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        BodyId body = kNoBody;
        TagMask listens = kAllTags;
        TagId tag = 0;
        bool alive = false;
        bool enabled = true;
        bool trigger = false;
        bool large = false;  // static and wide: kept in the coarse grid
    };

    // What pair finding reads of one enabled collider this step, packed.
    struct Item {
        float minX, minZ, maxX, maxZ;  // bounds, grown by half the contact reach
        float minY, maxY;
        glm::vec3 centre;  // round shapes: the middle of the segment
        float radius;
        float halfSegment;
        ColliderId id;
        BodyId body;
        TagMask listens;
        TagId tag;
        uint8_t flags;
    };
    static constexpr uint8_t kTrigger = 1;
    static constexpr uint8_t kMovable = 2;
    static constexpr uint8_t kRound = 4;
    static constexpr uint8_t kGroundBound = 8;
    static constexpr uint8_t kStanding = 16;  // ground-bound and on the ground: solved in the plane
    static constexpr uint8_t kFloorBox = 32;  // static, solid, an upright box: may be stood on
    static constexpr float kNoSupport = -std::numeric_limits<float>::infinity();  // nothing under a body

    bool Movable(BodyId body) const {
        return body != kNoBody && _info[body].kind == BodyKind::Dynamic && !_info[body].asleep;
    }
    bool RowOf(ColliderId a, ColliderId b) const;
    void Forget(ColliderId collider);
    void Rekey(ColliderId collider);
    void StaticChanged() { _staticDirty = true; }

    void Integrate(float dt);
    void PlaceColliders();
    Item MakeItem(ColliderId id) const;
    float AutoCellSize() const;
    // Pair finding (PhysicsSpacePairs.cpp).
    void FindPairs();
    void FindFeet();
    void LayOutItems();
    void MeetLargeStatics();
    void Consider(const Item& a, const Item& b);
    bool Touch(const Item& row, const Item& other, bool solid, ContactGeometry& g) const;
    void StandOnGround();
    void Refresh();  // places colliders and rebuilds the query grids between steps
    void Query(const WorldShape& volume, std::vector<ColliderId>& out, bool includeTriggers);

    Settings _settings;
    std::vector<SolverBody> _bodies;
    std::vector<BodyInfo> _info;
    std::vector<BodyId> _freeBodies;
    std::vector<ColliderRec> _colliders;
    std::vector<ColliderId> _freeColliders;

    // Placement of every collider for the current step, by id.
    std::vector<WorldShape> _shapes;
    std::vector<Aabb> _bounds;
    std::vector<uint32_t> _rows;          // enabled colliders with a body, ascending
    std::vector<uint32_t> _smallStatics;  // enabled static colliders but the large ones
    std::vector<uint32_t> _largeItems;    // large static colliders
    float _cellSize = 2.0f;               // of the fine grid, this step
    SpatialGrid _coarse;                  // the large statics
    SpatialGrid _fine;                    // everything else, for queries only (made when asked)
    bool _fineBuilt = false;
    bool _staticDirty = true;  // a static collider changed: re-place statics, rebuild the coarse grid
    bool _placed = false;      // _shapes and grids match the current state (for queries)

    std::vector<uint8_t> _forget;  // colliders whose pairs end silently at the next step
    bool _anyForget = false;
    std::vector<uint8_t> _rekey;  // colliders that gained or lost their body since the last step
    bool _anyRekey = false;

    // Pair finding, this step.
    std::vector<Item> _items;  // narrow items in cell order, then the wide ones
    std::vector<uint32_t> _narrowIds;
    std::vector<Item> _wide;
    std::vector<CellGrid::Box> _boxes;
    std::vector<Item> _large;
    // Kinds of bodies this step, and the large statics each may have business with.
    struct Kind {
        TagId tag;
        uint8_t flags;
        TagMask listens;
        bool operator==(const Kind&) const = default;
    };
    std::vector<Kind> _kinds;
    std::vector<std::pair<uint32_t, uint32_t>> _kindRanges;  // into _kindZones, by kind
    std::vector<uint32_t> _kindZones;
    std::vector<uint32_t> _kindOf;  // by item
    size_t _narrowCount = 0;
    CellGrid _grid;
    float _reach = 0.1f;
    std::vector<float> _feet;     // by body: the lowest point of its colliders (ground-bound ones)
    std::vector<float> _fall;     // by body: how far it came down this step
    std::vector<float> _support;  // by body: the highest top under it, or -inf
    std::vector<KeyIndex> _pairKeys;
    std::vector<uint8_t> _pairTrigger;
    std::vector<KeyIndex> _sortScratch;
    std::vector<SolverContact> _found;
    std::vector<SolverContact> _contacts;
    std::vector<std::pair<BodyId, float>> _standingHeights;
    ContactSolver _solver;
    ContactPairs _pairs;
    std::vector<ContactEvent> _events;
    std::vector<GroundEvent> _groundEvents;
};

}  // namespace wg
