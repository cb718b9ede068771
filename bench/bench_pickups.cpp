// The gem lists under a crowded ground: taking a gem and dropping a new one
// must cost the same with a few gems on the ground as with hundreds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/hero/HeroSceneBuilder.h"
#include "game/hero/XPSpawner.h"

namespace {

// A gem taken from anywhere on the ground and a new one dropped, with
// `state.range(0)` gems lying about.
void BM_TakeAndDropGem(benchmark::State& state) {
    const int onGround = static_cast<int>(state.range(0));
    wg::HeadlessRunner runner(1, 0.02f);
    wg::Runtime& rt = runner.runtime();
    auto* spawner = rt.CreateObject("XPSpawner")->AddComponent<wg::XPSpawner>();
    spawner->_prefab = wg::HeroSceneBuilder::Gem();
    runner.Frames(1);
    wg::GameObject* dying = rt.CreateObject("Enemy");
    wg::RandomSource random(3);
    std::vector<wg::GameObject*> gems;
    for (int i = 0; i < onGround; ++i) {
        dying->transform().SetPosition({random.Range(-50.0f, 50.0f), 0.0f, random.Range(-50.0f, 50.0f)});
        spawner->SpawnXP(dying->transform());
        gems.push_back(spawner->_tempXP);
    }
    for (auto _ : state) {
        const auto pick = static_cast<std::size_t>(random.Range(0, onGround));
        spawner->DespawnXP(gems[pick]);
        spawner->SpawnXP(dying->transform());
        gems[pick] = spawner->_tempXP;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_TakeAndDropGem)->Arg(20)->Arg(280);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double few = reporter.times["BM_TakeAndDropGem/20"];
    const double many = reporter.times["BM_TakeAndDropGem/280"];
    if (few > 0) std::printf("ratio gem_cycle_280_over_20_on_ground = %.3f\n", many / few);
    return 0;
}
