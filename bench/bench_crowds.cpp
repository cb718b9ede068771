// The real battle scene, as the game's scene builder makes it, with crowds of
// 300 to 10 000 enemies pressing on the hero (the wave's cap lifted, the
// sword, the axe and the shield at level 3, every frame built as a window
// would draw it), against Bullet stepping a capsule crowd of the same size,
// one step each in turn so that a busy moment of the machine weighs on both.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "BulletCrowd.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "game/content/ContentLoader.h"
#include "game/content/GameContent.h"
#include "game/core/Ticker.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/match/MatchManager.h"
#include "game/profile/ProfileStartup.h"
#include "game/scenes/SceneList.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"
#include "platform/headless/HeadlessPlatform.h"

namespace wg {
// The spawner's own placing, as the pool hands enemies out.
struct EnemySpawnerAccess {
    static void Spawn(EnemySpawner& s) { s.SpawnEnemy(); }
    static void Recount(EnemySpawner& s) { s.CheckQuant(); }
};
}  // namespace wg

namespace {

using namespace wg;
using Clock = std::chrono::steady_clock;

constexpr float kTick = 0.02f;
constexpr float kSettleSeconds = 10.0f;

// The player's data in a folder of its own, gone with the run.
class ScratchData {
public:
    ScratchData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "waveguard-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
        DataFolder::SetOverride(_path);
    }
    ~ScratchData() {
        DataFolder::ClearOverride();
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

private:
    std::filesystem::path _path;
};

// The forest's battle scene with `n` enemies standing in a disc around the
// hero, packed as tightly as they can stand, left to press on him for a few
// seconds before anything is measured. The hero cannot die or level up (a
// choice of cards would stop the game), and the timed stage never ends.
struct BattleCrowd {
    HeadlessRunner runner{7, kTick};
    EnemySpawner* spawner = nullptr;
    PlayerMoveController* hero = nullptr;
    MatchManager* match = nullptr;
    int wanted = 0;

    BattleCrowd(const std::shared_ptr<const GameContent>& content, int n) : wanted(n) {
        Ticker::OnTick.Clear();
        Runtime& rt = runner.runtime();
        rt.clock().fixedDeltaTime = kTick;
        rt.SetPlatform(std::make_unique<HeadlessPlatform>(glm::ivec2(1080, 1920)));
        SceneList::Register(rt, content);
        runner.Load(MatchManager::kForestScene);
        match = runner.Find<MatchManager>(true);
        runner.Until([&] { return match->_stage == MatchManager::Stage::Main; }, 1000);
        spawner = EnemySpawner::Instance;
        hero = PlayerMoveController::Instance;
        hero->_maxHealth = hero->_curHealth = 1.0e12f;
        hero->_xpCollectMultiplier = 0.0f;
        for (WeaponTypeParent* weapon : WeaponsManager::Instance->_copiesWeapons)
            if (weapon->active)
                while (weapon->_level < 3) weapon->Upgrade();
        KeepTimedStage();
        spawner->maxEnemy = static_cast<float>(n);

        // The radius of an enemy and the hero, read off their capsules.
        const float radius = EnemyRadius();
        const glm::vec3 at = hero->transform().position();
        const std::vector<glm::vec2> places = bench::Lattice(n, 2.0f * radius, 2.0f + radius);
        for (const glm::vec2& p : places) {
            EnemySpawnerAccess::Spawn(*spawner);
            spawner->_enemies.back()->transform().SetPosition({at.x + p.x, 0.0f, at.z + p.y});
        }
        EnemySpawnerAccess::Recount(*spawner);
        runner.GameSeconds(kSettleSeconds);
    }
    ~BattleCrowd() { Ticker::OnTick.Clear(); }

    float EnemyRadius() {
        EnemySpawnerAccess::Spawn(*spawner);
        GameObject* probe = spawner->_enemies.back();
        auto* capsule = probe->GetComponentInChildren<CapsuleCollider>();
        const float r = capsule ? capsule->radius() : 1.0f;
        spawner->DespawnEnemy(probe);
        return r;
    }

    // The wave's clock held near its end: the spawner tops the crowd up by one
    // enemy a tick, as it does late in a wave, and the stage never runs out.
    void KeepTimedStage() {
        match->_maxTime = 1.0e6f;
        match->_elapsedTime = 1.0e4f;
    }

    double TimedTick() {
        KeepTimedStage();
        const auto start = Clock::now();
        runner.Frames(1);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    std::vector<EnemyController*> Standing() const {
        std::vector<EnemyController*> out;
        for (GameObject* e : spawner->_enemies) {
            auto* c = e->GetComponent<EnemyController>();
            if (c && !c->_dead && e->activeInHierarchy()) out.push_back(c);
        }
        return out;
    }

    // Enemies settled in the crowd: awake, and neither hit nor just woken for
    // a while. A hit shows its number for 0.9 s, longer than any knock-back
    // flies; an enemy sleeps through its first second in the field, when
    // nothing pushes it, and one thrown or just woken may stand in another
    // until the crowd makes room. Called once a tick.
    void Watch() {
        for (EnemyController* c : Standing()) {
            int& quiet = _quietTicks[c];
            const bool disturbed = c->damageText.showing() || !c->_rb || c->_rb->IsSleeping();
            quiet = disturbed ? 0 : quiet + 1;
        }
    }
    std::vector<EnemyController*> Settled() const {
        std::vector<EnemyController*> out;
        for (EnemyController* c : Standing()) {
            const auto it = _quietTicks.find(c);
            if (it != _quietTicks.end() && it->second >= kSettledTicks) out.push_back(c);
        }
        return out;
    }

    float HighestSettled() const {
        float highest = 0.0f;
        for (EnemyController* c : Settled()) highest = std::max(highest, c->transform().position().y);
        return highest;
    }

    struct Overlaps {
        float deepest = 0.0f;
        int overHalfMetre = 0;  // pairs
        int settled = 0;
    };
    // The overlaps between settled solid enemies, and between them and the
    // hero, as the spheres of their capsules.
    Overlaps SettledOverlaps() const {
        struct Round {
            glm::vec3 centre;
            float radius;
        };
        std::vector<Round> rounds;
        auto add = [&](GameObject& o) {
            auto* capsule = o.GetComponentInChildren<CapsuleCollider>();
            if (!capsule || !capsule->enabled() || capsule->isTrigger()) return;
            rounds.push_back({o.transform().position() + capsule->center(), capsule->radius()});
        };
        for (EnemyController* c : Settled()) add(c->gameObject());
        add(hero->gameObject());
        // Sorted along x, so only neighbours within reach along it are compared.
        std::sort(rounds.begin(), rounds.end(),
                  [](const Round& a, const Round& b) { return a.centre.x < b.centre.x; });
        Overlaps out;
        out.settled = static_cast<int>(rounds.size());
        for (size_t i = 0; i < rounds.size(); ++i) {
            for (size_t j = i + 1; j < rounds.size(); ++j) {
                const float reach = rounds[i].radius + rounds[j].radius;
                if (rounds[j].centre.x - rounds[i].centre.x > reach) break;
                const float overlap = reach - glm::distance(rounds[i].centre, rounds[j].centre);
                out.deepest = std::max(out.deepest, overlap);
                if (overlap > 0.5f) ++out.overHalfMetre;
            }
        }
        return out;
    }

private:
    static constexpr int kSettledTicks = 25;
    std::map<EnemyController*, int> _quietTicks;
};

struct SizeResult {
    double tick = 0.0;    // median seconds per battle tick
    double bullet = 0.0;  // median seconds per Bullet step of a capsule crowd as large
    int enemies = 0;      // standing at the end
    float highest = 0.0f;
    BattleCrowd::Overlaps overlaps;
};

std::map<int, SizeResult>& Results() {
    static std::map<int, SizeResult> results;
    return results;
}

std::shared_ptr<const GameContent>& Content() {
    static std::shared_ptr<const GameContent> content;
    return content;
}

int TicksFor(int n) {
    return n <= 300 ? 300 : n <= 1000 ? 200 : n <= 3000 ? 100 : 60;
}

void BM_BattleCrowd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BattleCrowd battle(Content(), n);
    bench::BulletScene bullet(n);
    std::vector<double> ticks, steps;
    float highest = 0.0f;
    for (auto _ : state) {
        ticks.push_back(battle.TimedTick());
        battle.Watch();
        highest = std::max(highest, battle.HighestSettled());
        const auto start = Clock::now();
        bullet.Step();
        steps.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    benchmark::DoNotOptimize(bullet.events());
    SizeResult& r = Results()[n];
    r.tick = bench::Median(ticks);
    r.bullet = bench::Median(steps);
    r.enemies = static_cast<int>(battle.Standing().size());
    r.highest = highest;
    r.overlaps = battle.SettledOverlaps();
    state.counters["tick_ms"] = r.tick * 1e3;
    state.counters["bullet_ms"] = r.bullet * 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Log::SetQuiet(true);
    ScratchData data;
    ProfileStartup::Run();
    Content() = ContentLoader::Load(ContentLoader::DefaultRoot());
    const int sizes[] = {300, 1000, 3000, 10000};
    for (int n : sizes)
        benchmark::RegisterBenchmark("battle_crowd", BM_BattleCrowd)
            ->Arg(n)
            ->Iterations(TicksFor(n))
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();

    for (int n : sizes) {
        const auto it = Results().find(n);
        if (it == Results().end() || it->second.tick <= 0.0) continue;
        const SizeResult& r = it->second;
        std::printf(
            "battle %d: %.3f ms a tick (%d enemies standing), bullet %.3f ms a step; of %d settled in the "
            "crowd (outside knock-backs): highest %.3f m above the ground, deepest overlap %.3f m, %d pairs "
            "overlapping by more than half a metre\n",
            n, r.tick * 1e3, r.enemies, r.bullet * 1e3, r.overlaps.settled, r.highest, r.overlaps.deepest,
            r.overlaps.overHalfMetre);
        std::printf("ratio bullet_over_battle_tick_%d = %.2f\n", n, r.bullet / r.tick);
    }
    const auto small = Results().find(300);
    const auto large = Results().find(10000);
    if (small != Results().end() && large != Results().end() && small->second.tick > 0.0)
        std::printf("ratio per_enemy_cost_10000_over_300 = %.2f\n",
                    (large->second.tick / 10000.0) / (small->second.tick / 300.0));
    benchmark::Shutdown();
    return 0;
}
