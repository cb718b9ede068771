// Building the frame for crowds of enemies, with their health bars and damage numbers up,
// and the draw calls they cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "game/core/EnemySO.h"
#include "game/core/Ticker.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModels.h"
#include "game/enemies/EnemyTemplates.h"

namespace {

// n real enemies wearing the ten looks in turn, each just hit, so that every bar and
// every number is up, above a camera's view of the field.
struct Crowd {
    std::unique_ptr<wg::HeadlessRunner> runner;
    explicit Crowd(int n) : runner(std::make_unique<wg::HeadlessRunner>(7)) {
        wg::Runtime& rt = runner->runtime();
        rt.Instantiate(wg::EnemyTemplates::Feedback());
        rt.system<wg::SceneRenderer>().fallbackEye = {37.0f, 45.0f, -25.0f};
        std::vector<wg::EnemyController*> enemies;
        for (int i = 0; i < n; ++i) {
            wg::GameObject* e = rt.Instantiate(wg::EnemyTemplates::Enemy());
            e->transform().SetPosition(
                {static_cast<float>(i % 50) * 1.5f, 0.0f, static_cast<float>(i / 50) * 1.5f});
            auto* controller = e->GetComponent<wg::EnemyController>();
            const int look = i % wg::EnemyModels::kVariantCount;
            controller->enemyData = std::make_shared<const wg::EnemySO>("type " + std::to_string(look), look,
                                                                        4.0f, 100.0f, 5.0f, nullptr, nullptr);
            enemies.push_back(controller);
        }
        runner->Frames(1);  // the enemies put on their looks
        for (wg::EnemyController* e : enemies) e->GetHit(10.0f);
    }
    ~Crowd() {
        runner.reset();
        wg::Ticker::OnTick.Clear();
    }
    wg::SceneRenderer& scene() { return runner->runtime().system<wg::SceneRenderer>(); }
    int DrawCalls() {
        wg::RenderFrame frame;
        scene().BuildFrame(540, 960, frame);
        wg::NullRenderDevice device;
        device.Draw(frame);
        return device.LastStats().drawCalls;
    }
};

Crowd& CrowdOf(int n) {
    static std::map<int, std::unique_ptr<Crowd>> crowds;
    auto& c = crowds[n];
    if (!c) c = std::make_unique<Crowd>(n);
    return *c;
}

void BM_BuildFrame(benchmark::State& state) {
    Crowd& crowd = CrowdOf(static_cast<int>(state.range(0)));
    wg::SceneRenderer& scene = crowd.scene();
    wg::RenderFrame frame;
    for (auto _ : state) {
        scene.BuildFrame(540, 960, frame);
        benchmark::DoNotOptimize(frame.batches.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildFrame)->Arg(200)->Arg(2000);

// Seconds per frame build for each crowd, measured in alternation so a busy moment of the
// machine falls on both alike, keeping the fastest round of each.
std::pair<double, double> InterleavedBuildTimes(int small, int large, int rounds) {
    wg::RenderFrame frame;
    double best[2] = {1e9, 1e9};
    const int sizes[2] = {small, large};
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < 2; ++k) {
            wg::SceneRenderer& scene = CrowdOf(sizes[k]).scene();
            const int frames = std::max(1, 20000 / sizes[k]);
            const auto start = std::chrono::steady_clock::now();
            for (int f = 0; f < frames; ++f) {
                scene.BuildFrame(540, 960, frame);
                benchmark::DoNotOptimize(frame.batches.data());
            }
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
            best[k] = std::min(best[k], t);
        }
    return {best[0], best[1]};
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int few = CrowdOf(10).DrawCalls();
    const int many = CrowdOf(2000).DrawCalls();
    benchmark::RunSpecifiedBenchmarks();
    std::printf("draw calls: %d with 10 enemies, %d with 2000\n", few, many);
    std::printf("ratio drawcalls_2000_over_10 = %.3f\n", static_cast<double>(many) / few);
    const auto [t200, t2000] = InterleavedBuildTimes(200, 2000, 30);
    std::printf("frame build: %.1f us for 200 enemies, %.1f us for 2000\n", t200 * 1e6, t2000 * 1e6);
    std::printf("ratio drawlist_2000_over_200 = %.3f\n", t2000 / t200);
    return 0;
}
