// A battle tick with a crowd of 1000 enemies pressing on the hero, against
// the physics step alone for the same crowd; and what making 1000 enemies costs
// in memory and time, the light enemy against the enemy template as it was.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "BattleTiming.h"
#include "LegacyEnemyTemplate.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/ContentLoader.h"
#include "game/content/GameContent.h"
#include "game/core/Ticker.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/SpawnPoint.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/hero/PlayerMoveController.h"

// Every allocation of the process is counted, with what the allocator really hands
// out, so the bytes a crowd keeps are an exact count rather than an estimate.
namespace {
std::atomic<long long> liveBytes{0};

void* Counted(void* p) {
    if (!p) throw std::bad_alloc();
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void Uncounted(void* p) noexcept {
    if (!p) return;
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void* Aligned(std::size_t n, std::align_val_t a) {
    const auto align = static_cast<std::size_t>(a);
    return Counted(std::aligned_alloc(align, (std::max<std::size_t>(n, 1) + align - 1) / align * align));
}
}  // namespace

void* operator new(std::size_t n) {
    return Counted(std::malloc(std::max<std::size_t>(n, 1)));
}
void* operator new[](std::size_t n) {
    return Counted(std::malloc(std::max<std::size_t>(n, 1)));
}
void* operator new(std::size_t n, std::align_val_t a) {
    return Aligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return Aligned(n, a);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new[](n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Uncounted(p);
}
void operator delete[](void* p) noexcept {
    Uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Uncounted(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Uncounted(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Uncounted(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Uncounted(p);
}

namespace {

using namespace wg;

constexpr int kCrowd = 1000;
constexpr float kStep = 0.02f;

// The battle's moving parts without the match and the interface: the real
// hero, the spawner with the real enemy template and the forest's types,
// the ground, and spawn points in a ring. The crowd is brought in by the
// spawner itself and left to press on the hero before anything is measured.
struct Battle {
    HeadlessRunner runner{5, kStep};
    EnemySpawner* spawner = nullptr;

    Battle() {
        Ticker::OnTick.Clear();
        Runtime& rt = runner.runtime();
        rt.clock().fixedDeltaTime = kStep;
        auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
        rt.CreateObject("Ticker")->AddComponent<Ticker>();
        GameObject* ground = rt.CreateObject("Ground");
        ground->tag = "LevelCollider";
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>(glm::vec3(400, 1, 400));
        PlayerMoveController* hero = HeroSceneBuilder::Build(rt, *content);
        hero->transform().SetPosition({0, 0, 0});
        rt.Instantiate(EnemyTemplates::HitBurst());
        rt.Instantiate(EnemyTemplates::DeathBurst());
        rt.Instantiate(EnemyTemplates::Feedback());

        GameObject* spawnerObject = rt.CreateObject("EnemySpawner");
        spawner = spawnerObject->AddComponent<EnemySpawner>();
        spawner->_poolParent = &rt.CreateObject("EnemyPool")->transform();
        spawner->_enemyParent = EnemyTemplates::Enemy();
        const auto& wave = (*content->Charter("forest")->levelData[0].waveData)[0];
        spawner->enemyTypes.assign(wave.enemyData->begin(), wave.enemyData->end());
        for (int i = 0; i < 24; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
            GameObject* p = rt.CreateObject("SpawnPoint " + std::to_string(i));
            p->transform().SetPosition({30.0f * std::cos(a), 0.0f, 30.0f * std::sin(a)});
            spawner->_points.push_back(p->AddComponent<SpawnPoint>());
        }
        runner.Frames(1);  // warm-up
        spawner->maxEnemy = static_cast<float>(kCrowd);
        spawner->progress = 0.999f;  // one enemy a tick
        spawnerObject->SetActive(true);
        runner.Until([&] { return spawner->curEnemy >= kCrowd; }, 5 * kCrowd);
        spawner->StopSpawn();
        runner.GameSeconds(6.0f);
    }
    ~Battle() { Ticker::OnTick.Clear(); }
};

Battle& Shared() {
    static Battle battle;
    return battle;
}

// One whole step of the battle: the tick (spawner, chase, every enemy and
// the hero), physics and its contact callbacks, the frame's own work.
void BM_BattleTick1000(benchmark::State& state) {
    Battle& b = Shared();
    for (auto _ : state) b.runner.Frames(1);
    state.counters["enemies"] = b.spawner->curEnemy;
}

// The physics step alone for the same crowd; the tick still runs between
// measured steps, untimed, so the crowd keeps pressing as it does in battle.
void BM_PhysicsStep1000(benchmark::State& state) {
    Battle& b = Shared();
    PhysicsWorld& physics = b.runner.runtime().system<PhysicsWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        Ticker::Dispatch();
        state.ResumeTiming();
        physics.Step(kStep);
    }
    state.counters["enemies"] = b.spawner->curEnemy;
}

BENCHMARK(BM_BattleTick1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_PhysicsStep1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Making a crowd as the spawner's pool does: each enemy instantiated under the pool's
// object and given its type, then the frame that brings them all to life. The bytes
// are what the crowd still holds afterwards; shared meshes are made beforehand.
struct CrowdCost {
    double seconds = 0.0;
    long long bytes = 0;
};

CrowdCost MakeCrowd(const Template& enemy, const std::vector<std::shared_ptr<const EnemySO>>& types) {
    Ticker::OnTick.Clear();
    CrowdCost cost;
    {
        HeadlessRunner runner{5, kStep};
        Runtime& rt = runner.runtime();
        GameObject* pool = rt.CreateObject("EnemyPool");
        const long long before = liveBytes.load();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCrowd; ++i) {
            GameObject* e = rt.Instantiate(enemy, pool);
            // Apart, so the frame has no contacts to sort out.
            e->transform().SetPosition(
                {4.0f * static_cast<float>(i % 40), 0.0f, 4.0f * static_cast<float>(i / 40)});
            e->GetComponent<EnemyController>()->enemyData = types[static_cast<std::size_t>(i) % types.size()];
        }
        runner.Frames(1);
        cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cost.bytes = liveBytes.load() - before;
    }
    Ticker::OnTick.Clear();
    return cost;
}

// The fastest of alternating rounds for the time, the count of the last for the bytes
// (the same every round).
std::pair<CrowdCost, CrowdCost> CrowdCosts(int rounds) {
    auto content = ContentLoader::Load(ContentLoader::DefaultRoot());
    std::vector<std::shared_ptr<const EnemySO>> types;
    for (const char* charter : {"forest", "ice"}) {
        const auto& wave = (*content->Charter(charter)->levelData[0].waveData)[0];
        types.insert(types.end(), wave.enemyData->begin(), wave.enemyData->end());
    }
    const Template before = legacy::Enemy();
    const Template after = EnemyTemplates::Enemy();
    MakeCrowd(before, types);  // shared meshes, pools of the allocator and the like
    MakeCrowd(after, types);
    CrowdCost old{1e9, 0}, light{1e9, 0};
    for (int r = 0; r < rounds; ++r) {
        const CrowdCost a = MakeCrowd(before, types);
        const CrowdCost b = MakeCrowd(after, types);
        old = {std::min(old.seconds, a.seconds), a.bytes};
        light = {std::min(light.seconds, b.seconds), b.bytes};
    }
    return {old, light};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Before the battle is built: each crowd is made in a runtime of its own.
    const auto [old, light] = CrowdCosts(9);
    Shared();
    std::printf("crowd: %.0f enemies active\n", Shared().spawner->curEnemy);
    benchmark::RunSpecifiedBenchmarks();
    const auto [battle, alone] = bench::InterleavedBattleAndPhysics(Shared().runner, kStep, 20, 25);
    std::printf("battle frame %.0f us, physics step alone %.0f us, %d enemies\n", battle * 1e6, alone * 1e6,
                kCrowd);
    std::printf("ratio battle_tick_over_physics_1000 = %.3f\n", battle / alone);

    constexpr double kMiB = 1024.0 * 1024.0;
    std::printf(
        "making %d enemies: the old template %.1f MiB in %.1f ms, the light enemy %.2f MiB in %.1f ms\n",
        kCrowd, static_cast<double>(old.bytes) / kMiB, old.seconds * 1e3,
        static_cast<double>(light.bytes) / kMiB, light.seconds * 1e3);
    std::printf("ratio enemy_bytes_before_over_after = %.1f\n",
                static_cast<double>(old.bytes) / static_cast<double>(light.bytes));
    std::printf("ratio enemy_create_before_over_after = %.1f\n", old.seconds / light.seconds);
    return 0;
}
