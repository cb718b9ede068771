// A crowd of upright capsules stepping towards one point on a ground, with a
// trigger zone around the point, as Bullet steps it: the anchor our physics is
// measured against. Shared by the benchmarks that compare with it.
#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace bench {

inline constexpr float kDt = 0.02f;
inline constexpr float kRadius = 0.5f;
inline constexpr float kHeight = 2.0f;
inline constexpr float kStepLength = 0.1f;
inline constexpr float kStopDistance = 2.0f;  // the chase step leaves bodies this near the point alone
inline constexpr float kZoneRadius = 6.0f;
inline constexpr int kWarmupSteps = 60;

// Start positions: a hexagonal lattice `spacing` apart filling a disc around
// the point from just outside `inner`, nearest first.
inline std::vector<glm::vec2> Lattice(int n, float spacing, float inner) {
    std::vector<glm::vec2> out;
    for (int ring = 0; static_cast<int>(out.size()) < n; ++ring) {
        const int span = ring + 1;
        for (int j = -span; j <= span && static_cast<int>(out.size()) < n; ++j) {
            for (int i = -span * 2; i <= span * 2 && static_cast<int>(out.size()) < n; ++i) {
                const glm::vec2 p((static_cast<float>(i) + 0.5f * static_cast<float>(j & 1)) * spacing,
                                  static_cast<float>(j) * spacing * 0.8660254f);
                const float r = glm::length(p);
                if (r > inner && r >= static_cast<float>(ring) * spacing &&
                    r < static_cast<float>(ring + 1) * spacing)
                    out.push_back(p);
            }
        }
    }
    return out;
}

// The bench crowd's start: a lattice a little looser than touching, so the
// crowd is pressed from the first steps.
inline std::vector<glm::vec2> CrowdStart(int n) {
    return Lattice(n, 2.0f * kRadius * 1.05f, kStopDistance + kRadius);
}

// The chase step: each body farther than the stop distance moves 0.1 towards
// the point, set directly as the game's spawner does.
inline glm::vec3 ChaseStep(const glm::vec3& p) {
    const glm::vec3 to(-p.x, 0.0f, -p.z);
    const float d = glm::length(glm::vec3(p.x, p.y - 1.0f, p.z));
    if (d <= kStopDistance) return p;
    const float h = glm::length(to);
    return h > 1e-6f ? p + to * (kStepLength / h) : p;
}

class BulletScene {
public:
    explicit BulletScene(int n)
        : _dispatcher(&_config),
          _world(&_dispatcher, &_broadphase, &_solver, &_config),
          _ground(btVector3(200.0f, 0.5f, 200.0f)),
          _capsule(kRadius, kHeight - 2.0f * kRadius),
          _zoneShape(kZoneRadius) {
        _world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        _broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&_ghostCallback);

        btTransform t;
        t.setIdentity();
        t.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
        _groundBody = std::make_unique<btRigidBody>(0.0f, nullptr, &_ground);
        _groundBody->setWorldTransform(t);
        _groundBody->setFriction(0.6f);
        _world.addRigidBody(_groundBody.get());

        t.setOrigin(btVector3(0.0f, 1.0f, 0.0f));
        _zone.setCollisionShape(&_zoneShape);
        _zone.setWorldTransform(t);
        _zone.setCollisionFlags(_zone.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        _world.addCollisionObject(&_zone, btBroadphaseProxy::SensorTrigger,
                                  btBroadphaseProxy::AllFilter & ~btBroadphaseProxy::StaticFilter);

        btVector3 inertia(0.0f, 0.0f, 0.0f);
        _capsule.calculateLocalInertia(1.0f, inertia);
        for (const glm::vec2& p : CrowdStart(n)) {
            t.setOrigin(btVector3(p.x, 1.0f, p.y));
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &_capsule, inertia);
            info.m_startWorldTransform = t;
            info.m_friction = 0.6f;
            auto body = std::make_unique<btRigidBody>(info);
            body->setAngularFactor(0.0f);  // upright, as the game's bodies are
            body->setActivationState(DISABLE_DEACTIVATION);
            _world.addRigidBody(body.get());
            _bodies.push_back(std::move(body));
        }
        for (int i = 0; i < kWarmupSteps; ++i) Step();
    }

    ~BulletScene() {
        for (auto& b : _bodies) _world.removeRigidBody(b.get());
        _world.removeCollisionObject(&_zone);
        _world.removeRigidBody(_groundBody.get());
    }

    void Step() {
        for (auto& b : _bodies) {
            btTransform& t = b->getWorldTransform();
            const btVector3 o = t.getOrigin();
            const glm::vec3 next = ChaseStep(glm::vec3(o.x(), o.y() - 1.0f, o.z()));
            t.setOrigin(btVector3(next.x, next.y + 1.0f, next.z));
        }
        _world.stepSimulation(kDt, 1, kDt);
        // Read what a game would read: who is in the zone, and the touching contacts.
        size_t touching = static_cast<size_t>(_zone.getNumOverlappingObjects());
        const int manifolds = _dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i)
            touching += _dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0 ? 1 : 0;
        _events += touching;
    }

    size_t events() const { return _events; }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> out;
        for (const auto& b : _bodies) {
            const btVector3& o = b->getWorldTransform().getOrigin();
            out.emplace_back(o.x(), o.y() - 1.0f, o.z());
        }
        return out;
    }

private:
    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btGhostPairCallback _ghostCallback;
    btBoxShape _ground;
    btCapsuleShape _capsule;
    btSphereShape _zoneShape;
    std::unique_ptr<btRigidBody> _groundBody;
    btGhostObject _zone;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    size_t _events = 0;
};

// The median of per-step times: a step that lost the processor to another
// program does not move it, and the same holds for whatever was measured beside it.
inline double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace bench
