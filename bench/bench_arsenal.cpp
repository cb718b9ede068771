// A battle tick with a crowd of 1000 enemies pressing on the hero while every
// weapon kind of the game fights at once, against the physics step alone for
// the same crowd and weapons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BattleTiming.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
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
#include "game/weapons/StartingWeapon.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponLoadout.h"
#include "game/weapons/WeaponTypeParent.h"
#include "game/weapons/WeaponsManager.h"
#include "game/weapons/WeaponsSceneBuilder.h"

namespace {

using namespace wg;

constexpr int kCrowd = 1000;
constexpr float kStep = 0.02f;

// The battle's moving parts without the match: the real hero owning every
// shipped weapon and passive item at its last level, the spawner with the real
// enemy template and the forest's types, the ground and spawn points in a ring.
// The enemies cannot die and the hero cannot fall, so every weapon keeps hitting
// a whole crowd for as long as the measurement lasts.
struct Battle {
    HeadlessRunner runner{5, kStep};
    EnemySpawner* spawner = nullptr;
    PlayerMoveController* hero = nullptr;
    WeaponsManager* weapons = nullptr;
    LogCapture quiet;  // the weapons' and the hero's diagnostic lines stay off the report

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
        hero = HeroSceneBuilder::Build(rt, *content);
        hero->transform().SetPosition({0, 0, 0});
        rt.Instantiate(EnemyTemplates::HitBurst());
        rt.Instantiate(EnemyTemplates::DeathBurst());
        rt.Instantiate(EnemyTemplates::Feedback());

        // Every weapon type, each at its last level.
        std::vector<WeaponLoadout::Entry> everything;
        for (const std::string& id : content->registry().Ids("weapon")) everything.push_back({id, 3});
        WeaponLoadout::Set(everything);
        WeaponCatalog& catalog = WeaponCatalog::For(content);
        StartingWeapon::Choose(*hero, catalog);
        weapons = WeaponsSceneBuilder::Build(rt, nullptr, &catalog.weaponsList());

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
        WeaponLoadout::Clear();
        hero->_maxHealth = hero->_curHealth = 1e12f;
        spawner->enemiesHealthMultiplier = 1e9f;
        spawner->maxEnemy = static_cast<float>(kCrowd);
        spawner->progress = 0.999f;  // one enemy a tick
        spawnerObject->SetActive(true);
        runner.Until([&] { return spawner->curEnemy >= kCrowd; }, 5 * kCrowd);
        spawner->StopSpawn();
        runner.GameSeconds(6.0f);
    }
    ~Battle() { Ticker::OnTick.Clear(); }

    int WeaponsFighting() const {
        int n = 0;
        for (const WeaponTypeParent* type : weapons->_boughtWeapons) n += type->_level == 3 ? 1 : 0;
        return n;
    }
};

Battle& Shared() {
    static Battle battle;
    return battle;
}

// One whole step of the battle: the tick (spawner, chase, every enemy, the hero
// and every weapon), physics and its contact callbacks, the frame's own work.
void BM_ArsenalBattleTick1000(benchmark::State& state) {
    Battle& b = Shared();
    for (auto _ : state) b.runner.Frames(1);
    state.counters["enemies"] = b.spawner->curEnemy;
}

// The physics step alone for the same crowd and weapons; the tick still runs
// between measured steps, untimed, so the crowd keeps pressing and the weapons
// keep turning as they do in battle.
void BM_ArsenalPhysicsStep1000(benchmark::State& state) {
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

BENCHMARK(BM_ArsenalBattleTick1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_ArsenalPhysicsStep1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Battle& b = Shared();
    std::printf("crowd: %.0f enemies active, %d weapon and passive types at their last level\n",
                b.spawner->curEnemy, b.WeaponsFighting());
    benchmark::RunSpecifiedBenchmarks();
    const auto [battle, alone] = bench::InterleavedBattleAndPhysics(Shared().runner, kStep, 20, 25);
    std::printf("battle frame %.0f us, physics step alone %.0f us, %d enemies, every weapon kind\n",
                battle * 1e6, alone * 1e6, kCrowd);
    std::printf("ratio arsenal_battle_tick_over_physics_1000 = %.3f\n", battle / alone);
    return 0;
}
