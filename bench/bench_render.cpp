// Building the frame for crowds of enemies, with their health bars and damage numbers up,
// over a field of nine tiles with their props, and the draw calls they cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "game/world/PropField.h"
#include "game/world/TerrainSceneBuilder.h"
#include "game/world/TerrainsManager.h"

namespace {

// A phone's view of the play, which sees part of a big crowd, and one high enough to
// see all 2000 (a 75 x 60 block), so that the build's cost per drawn enemy is measured.
constexpr glm::vec3 kPlayEye{0.0f, 14.0f, -10.0f};
constexpr glm::vec3 kWholeCrowdEye{0.0f, 150.0f, -60.0f};

// n real enemies wearing the ten looks in turn, each just hit, so that every bar and
// every number is up, in rows of 50 about the point the camera looks at.
struct Crowd {
    std::unique_ptr<wg::HeadlessRunner> runner;
    std::size_t props = 0;
    explicit Crowd(int n) : runner(std::make_unique<wg::HeadlessRunner>(7)) {
        wg::Runtime& rt = runner->runtime();
        // The tile under the crowd and its eight neighbours, as a walk leaves them.
        wg::TerrainsManager* field = wg::TerrainSceneBuilder::Build(rt, 0, nullptr);
        for (int x = -1; x <= 1; ++x)
            for (int z = -1; z <= 1; ++z)
                if (x != 0 || z != 0)
                    rt.Instantiate(
                        field->terrainPrefab,
                        {x * wg::TerrainsManager::kTileSize, 0.0f, z * wg::TerrainsManager::kTileSize},
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &field->gameObject());
        rt.Instantiate(wg::EnemyTemplates::Feedback());
        rt.system<wg::SceneRenderer>().fallbackEye = kPlayEye;
        std::vector<wg::EnemyController*> enemies;
        const float columns = static_cast<float>(std::min(n, 50));
        const float rows = static_cast<float>((n + 49) / 50);
        for (int i = 0; i < n; ++i) {
            wg::GameObject* e = rt.Instantiate(wg::EnemyTemplates::Enemy());
            e->transform().SetPosition({(static_cast<float>(i % 50) - 0.5f * (columns - 1.0f)) * 1.5f, 0.0f,
                                        (static_cast<float>(i / 50) - 0.5f * (rows - 1.0f)) * 1.5f});
            auto* controller = e->GetComponent<wg::EnemyController>();
            const int look = i % wg::EnemyModels::kVariantCount;
            controller->enemyData = std::make_shared<const wg::EnemySO>("type " + std::to_string(look), look,
                                                                        4.0f, 100.0f, 5.0f, nullptr, nullptr);
            enemies.push_back(controller);
        }
        runner->Frames(1);  // the enemies put on their looks
        for (wg::EnemyController* e : enemies) e->GetHit(10.0f);
        for (wg::PropField* tile : rt.FindObjectsOfType<wg::PropField>()) props += tile->props().size();
    }
    ~Crowd() {
        runner.reset();
        wg::Ticker::OnTick.Clear();
    }
    wg::SceneRenderer& scene() { return runner->runtime().system<wg::SceneRenderer>(); }
    int DrawCalls(const glm::vec3& eye) {
        scene().fallbackEye = eye;
        wg::RenderFrame frame;
        scene().BuildFrame(540, 960, frame);
        wg::NullRenderDevice device;
        device.Draw(frame);
        return device.LastStats().drawCalls;
    }
    // The enemies the frame draws (units are the outlined pass; the field has none).
    std::size_t InView() {
        wg::RenderFrame frame;
        scene().BuildFrame(540, 960, frame);
        std::size_t n = 0;
        for (const wg::DrawBatch& b : frame.batches)
            if (b.pass == wg::RenderPass::Outlined) n += b.instances.size();
        return n;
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
// machine falls on all alike, keeping the fastest round of each.
std::vector<double> InterleavedBuildTimes(const std::vector<int>& sizes, int rounds, const glm::vec3& eye) {
    for (int n : sizes) CrowdOf(n).scene().fallbackEye = eye;
    wg::RenderFrame frame;
    std::vector<double> best(sizes.size(), 1e9);
    for (int r = 0; r < rounds; ++r)
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            wg::SceneRenderer& scene = CrowdOf(sizes[k]).scene();
            const int frames = std::max(1, 20000 / std::max(sizes[k], 100));
            const auto start = std::chrono::steady_clock::now();
            for (int f = 0; f < frames; ++f) {
                scene.BuildFrame(540, 960, frame);
                benchmark::DoNotOptimize(frame.batches.data());
            }
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
            best[k] = std::min(best[k], t);
        }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Every enemy in view, so each of the ten looks is drawn in both crowds.
    const int few = CrowdOf(10).DrawCalls(kWholeCrowdEye);
    const int many = CrowdOf(2000).DrawCalls(kWholeCrowdEye);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("props: %zu on nine tiles\n", CrowdOf(2000).props);
    std::printf("draw calls, every enemy in view: %d with 10 enemies, %d with 200, %d with 2000\n", few,
                CrowdOf(200).DrawCalls(kWholeCrowdEye), many);
    std::printf("draw calls, a phone's view: %d with 10 enemies, %d with 200, %d with 2000\n",
                CrowdOf(10).DrawCalls(kPlayEye), CrowdOf(200).DrawCalls(kPlayEye),
                CrowdOf(2000).DrawCalls(kPlayEye));
    std::printf("ratio drawcalls_2000_over_10 = %.3f\n", static_cast<double>(many) / few);
    struct View {
        const char* name;
        glm::vec3 eye;
    };
    for (const View& v : {View{"play", kPlayEye}, View{"whole_crowd", kWholeCrowdEye}}) {
        const std::vector<double> t = InterleavedBuildTimes({0, 200, 2000}, 30, v.eye);
        const double field = t[0], t200 = t[1], t2000 = t[2];
        std::printf(
            "%s view: %zu of 200 enemies and %zu of 2000 in view; frame build %.1f us for the field "
            "alone, %.1f us with 200, %.1f us with 2000\n",
            v.name, CrowdOf(200).InView(), CrowdOf(2000).InView(), field * 1e6, t200 * 1e6, t2000 * 1e6);
        std::printf("ratio %s_drawlist_2000_over_200 = %.3f\n", v.name, t2000 / t200);
        // What each enemy adds beyond the field's props: with the whole crowd in view the
        // same for 2000 as for 200 while the build stays linear.
        std::printf("ratio %s_per_enemy_2000_over_200 = %.3f\n", v.name,
                    ((t2000 - field) / 2000.0) / ((t200 - field) / 200.0));
    }
    return 0;
}
