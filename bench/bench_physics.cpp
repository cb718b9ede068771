// A crowd of capsules stepping towards one point on a ground, with a trigger
// zone around the point, stepped by our physics and by Bullet side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BulletCrowd.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using bench::BulletScene;
using bench::ChaseStep;
using bench::CrowdStart;
using bench::kDt;
using bench::kHeight;
using bench::kRadius;
using bench::kWarmupSteps;
using bench::kZoneRadius;

// The deepest overlap between two capsules of the crowd (upright, so their
// segments are nearest where their height ranges are).
float DeepestOverlap(const std::vector<glm::vec3>& p) {
    const float segment = kHeight - 2.0f * kRadius;
    float worst = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        for (size_t j = i + 1; j < p.size(); ++j) {
            const glm::vec3 d = p[i] - p[j];
            const float gap = std::max(0.0f, std::fabs(d.y) - segment);
            worst = std::max(worst, 2.0f * kRadius - std::sqrt(d.x * d.x + d.z * d.z + gap * gap));
        }
    }
    return worst;
}

class OurScene {
public:
    explicit OurScene(int n) {
        _space.CreateCollider(wg::ShapeDesc::Box({400.0f, 1.0f, 400.0f}, {0.0f, -0.5f, 0.0f}));
        _zone = _space.CreateCollider(wg::ShapeDesc::Sphere(kZoneRadius, {0.0f, 1.0f, 0.0f}));
        _space.SetTrigger(_zone, true);
        for (const glm::vec2& p : CrowdStart(n)) {
            const wg::BodyId b = _space.CreateBody(wg::BodyKind::Dynamic, {p.x, 0.0f, p.y});
            _space.CreateCollider(wg::ShapeDesc::Capsule(kRadius, kHeight, {0.0f, 1.0f, 0.0f}), b);
            _bodies.push_back(b);
        }
        for (int i = 0; i < kWarmupSteps; ++i) Step();
    }

    void Step() {
        for (wg::BodyId b : _bodies) _space.SetPosition(b, ChaseStep(_space.position(b)));
        _space.Step(kDt);
        _events += _space.events().size();
    }

    size_t events() const { return _events; }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> out;
        for (wg::BodyId b : _bodies) out.push_back(_space.position(b));
        return out;
    }

private:
    wg::PhysicsSpace _space;
    wg::ColliderId _zone;
    std::vector<wg::BodyId> _bodies;
    size_t _events = 0;
};

// The same crowd as the game builds it: objects with a ground-bound Rigidbody,
// a capsule and a chase component, a trigger zone whose component counts its
// contacts, stepped by the runtime's fixed step (transform sync and callbacks
// included).
class Chase : public wg::Component {
public:
    void OnFixedStep() override { transform().SetPosition(ChaseStep(transform().position())); }
};

class ZoneCounter : public wg::Component {
public:
    size_t contacts = 0;
    void OnTriggerEnter(wg::Collider&) override { ++contacts; }
    void OnTriggerStay(wg::Collider&) override { ++contacts; }
    void OnTriggerExit(wg::Collider&) override { ++contacts; }
};

class ComponentScene {
public:
    explicit ComponentScene(int n) : _rt(_runner.runtime()) {
        wg::GameObject* ground = _rt.CreateObject("ground");
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<wg::BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f));
        wg::GameObject* zone = _rt.CreateObject("zone");
        zone->transform().SetPosition({0.0f, 1.0f, 0.0f});
        zone->AddComponent<wg::SphereCollider>(kZoneRadius)->SetTrigger(true);
        _counter = zone->AddComponent<ZoneCounter>();
        for (const glm::vec2& p : CrowdStart(n)) {
            wg::GameObject* o = _rt.CreateObject("enemy");
            o->transform().SetPosition({p.x, 0.0f, p.y});
            // Walking the ground, as the enemy template's bodies do.
            o->AddComponent<wg::Rigidbody>()->SetGroundBound(true);
            o->AddComponent<wg::CapsuleCollider>(kRadius, kHeight)->SetCenter({0.0f, 1.0f, 0.0f});
            o->AddComponent<Chase>();
            _objects.push_back(o);
        }
        for (int i = 0; i < kWarmupSteps; ++i) Step();
    }

    void Step() { _rt.Frame(kDt); }
    size_t events() const { return _counter->contacts; }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> out;
        for (wg::GameObject* o : _objects) out.push_back(o->transform().position());
        return out;
    }

private:
    wg::HeadlessRunner _runner;
    wg::Runtime& _rt;
    ZoneCounter* _counter = nullptr;
    std::vector<wg::GameObject*> _objects;
};

// Per-step times of one engine, in microseconds.
struct StepTimes {
    std::vector<double> us;

    template <class Scene>
    void Time(Scene& scene) {
        const auto start = std::chrono::steady_clock::now();
        scene.Step();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // The median: a step that lost the processor to another program does not
    // move it, and the same holds for the other engine measured beside it.
    double Median() const {
        std::vector<double> sorted = us;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
};

struct CrowdResult {
    double ours = 0.0;
    double bullet = 0.0;
    double components = 0.0;
    float oursOverlap = 0.0f;
    float bulletOverlap = 0.0f;
    float componentsOverlap = 0.0f;
};

std::map<int, CrowdResult>& Results() {
    static std::map<int, CrowdResult> results;
    return results;
}

// The three scenes of one size step in turn, one step each, so whatever else
// the machine is doing falls on all of them alike; each has stepped exactly
// as often as the others when it is timed, so all are timed over the same
// stretch of the crowd's history (its cost changes as it packs).
void BM_Crowd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    OurScene ours(n);
    BulletScene bullet(n);
    ComponentScene components(n);
    StepTimes oursTimes, bulletTimes, componentTimes;
    for (auto _ : state) {
        oursTimes.Time(ours);
        bulletTimes.Time(bullet);
        componentTimes.Time(components);
    }
    benchmark::DoNotOptimize(ours.events() + bullet.events() + components.events());
    CrowdResult& r = Results()[n];
    r.ours = oursTimes.Median();
    r.bullet = bulletTimes.Median();
    r.components = componentTimes.Median();
    r.oursOverlap = DeepestOverlap(ours.Positions());
    r.bulletOverlap = DeepestOverlap(bullet.Positions());
    r.componentsOverlap = DeepestOverlap(components.Positions());
    state.counters["ours_us"] = r.ours;
    state.counters["bullet_us"] = r.bullet;
    state.counters["components_us"] = r.components;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int sizes[] = {100, 300, 1000, 3000};
    for (int n : sizes) {
        const int steps = n <= 300 ? 400 : (n <= 1000 ? 200 : 100);
        benchmark::RegisterBenchmark("crowd", BM_Crowd)
            ->Arg(n)
            ->Iterations(steps)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    for (int n : sizes) {
        const auto it = Results().find(n);
        if (it == Results().end() || it->second.ours <= 0.0) continue;
        const CrowdResult& r = it->second;
        std::printf("crowd %d: median step ours %.1f us, bullet %.1f us, ours through components %.1f us\n",
                    n, r.ours, r.bullet, r.components);
        std::printf("crowd %d: deepest overlap at the end ours %.3f, bullet %.3f, components %.3f\n", n,
                    r.oursOverlap, r.bulletOverlap, r.componentsOverlap);
        std::printf("ratio bullet_over_ours_%d = %.2f\n", n, r.bullet / r.ours);
        std::printf("ratio bullet_over_components_%d = %.2f\n", n, r.bullet / r.components);
    }
    const auto a = Results().find(300);
    const auto b = Results().find(3000);
    if (a != Results().end() && b != Results().end() && a->second.ours > 0.0)
        std::printf("ratio per_body_cost_3000_over_300 = %.2f\n",
                    (b->second.ours / 3000.0) / (a->second.ours / 300.0));
    benchmark::Shutdown();
    return 0;
}
