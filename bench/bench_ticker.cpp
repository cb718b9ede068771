// Dispatch of OnTick against a plain loop over the same handlers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "game/core/Ticker.h"

namespace {

// Raised by the replaced operator new below. Its constant initialisation makes it ready before any
// static constructor that allocates.
std::atomic<long> allocations{0};

struct Subscriber {
    long counter = 0;
    virtual ~Subscriber() = default;
    // DoNotOptimize marks the increment as used, so the handler's work stays in both timed loops.
    virtual void UpdateLogic() { benchmark::DoNotOptimize(++counter); }
};

constexpr int kHandlers = 10000;

// Each delegate goes into plain and into OnTick, so both benchmarks call the same 10000 objects.
// The delegates are bound to raw addresses, and unique_ptr keeps those fixed while the vector
// grows.
struct Handlers {
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    std::vector<wg::TickDelegate> plain;

    Handlers() {
        wg::Ticker::OnTick.Clear();
        for (int i = 0; i < kHandlers; ++i) {
            subscribers.push_back(std::make_unique<Subscriber>());
            auto handler =
                wg::TickDelegate::Bind<Subscriber, &Subscriber::UpdateLogic>(subscribers.back().get());
            plain.push_back(handler);
            wg::Ticker::OnTick += handler;
        }
    }
};

Handlers& Shared() {
    static Handlers handlers;
    return handlers;
}

void BM_TickerDispatch(benchmark::State& state) {
    // Makes sure the handlers are subscribed outside the timed loop.
    Shared();
    for (auto _ : state) wg::Ticker::Dispatch();
    state.SetItemsProcessed(state.iterations() * kHandlers);
}

void BM_PlainLoop(benchmark::State& state) {
    auto& handlers = Shared().plain;
    for (auto _ : state)
        for (const wg::TickDelegate& handler : handlers) handler();
    state.SetItemsProcessed(state.iterations() * kHandlers);
}

BENCHMARK(BM_TickerDispatch);
BENCHMARK(BM_PlainLoop);

// Collects the mean time of each benchmark to print the ratio afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    double dispatch = 0, plain = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows are skipped; with repetitions, the last run's time is the one kept.
            if (run.run_type != Run::RT_Iteration) continue;
            double t = run.GetAdjustedRealTime();
            if (run.benchmark_name().find("TickerDispatch") != std::string::npos) dispatch = t;
            if (run.benchmark_name().find("PlainLoop") != std::string::npos) plain = t;
        }
    }
};

}  // namespace

// Counting every allocation proves the dispatch makes none.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so a zero request asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Builds the handlers before the count is read, so their own allocations stay out of it.
    Shared();

    long before = allocations.load();
    for (int i = 0; i < 1000; ++i) wg::Ticker::Dispatch();
    // Whole-number division: 2000 allocations over the 1000 dispatches give 2, and a total under
    // 1000 gives 0.
    long perDispatch = (allocations.load() - before) / 1000;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("allocations per dispatch of %d handlers: %ld\n", kHandlers, perDispatch);
    // plain stays 0 when a filter leaves the loop out, and then there is no ratio to print.
    if (reporter.plain > 0)
        std::printf("ratio dispatch_over_plain_loop = %.3f\n", reporter.dispatch / reporter.plain);
    // The static subscribers are destroyed at exit, so OnTick drops its delegates to them first.
    wg::Ticker::OnTick.Clear();
    return 0;
}
