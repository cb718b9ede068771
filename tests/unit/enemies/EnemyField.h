#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EnemySO.h"
#include "game/core/Ticker.h"
#include "game/enemies/BossController.h"
#include "game/enemies/DeathEffect.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyFeedback.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/HitEffect.h"
#include "game/enemies/SpawnPoint.h"
#include "game/hero/PlayerMoveController.h"
#include "game/hero/XPSpawner.h"
#include "game/match/MatchManager.h"

namespace wg {

// Reaches the spawner's private steps.
struct EnemySpawnerAccess {
    static int Randomize(EnemySpawner& s) { return s.SpawnRandomizer(); }
    static void Spawn(EnemySpawner& s) { s.SpawnEnemy(); }
    static void Recount(EnemySpawner& s) { s.CheckQuant(); }
};

namespace test {

inline std::shared_ptr<const EnemySO> MakeType(const char* id, int number, float speed, float health,
                                               float damage) {
    return std::make_shared<const EnemySO>(id, number, speed, health, damage, nullptr, nullptr);
}

// A battle field without the match's flow: a ticker, the ground, the hero
// (a kinematic body) with his gem spawner, the two effects, spawn points and
// a spawner with the real enemy template. One frame is one physics step.
struct EnemyField {
    // The battle hero's capsule.
    static constexpr float kHeroRadius = 0.45f;

    explicit EnemyField(float step = 0.02f, uint64_t seed = 11) : runner(seed, step) {
        Ticker::OnTick.Clear();
        Runtime& rt = runner.runtime();
        rt.clock().fixedDeltaTime = step;
        rt.CreateObject("Ticker")->AddComponent<Ticker>();
        ground = rt.CreateObject("Ground");
        ground->tag = "LevelCollider";
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>(glm::vec3(200, 1, 200));
        hero = rt.CreateObject("Hero");
        hero->tag = "Player";
        heroBody = hero->AddComponent<Rigidbody>();
        heroBody->SetKinematic(true);
        hero->AddComponent<CapsuleCollider>(kHeroRadius, 2.0f)->SetCenter({0, 1.0f, 0});
        player = hero->AddComponent<PlayerMoveController>();
        GameObject* gems = rt.CreateObject("XPSpawner");
        xpSpawner = gems->AddComponent<XPSpawner>();
        xpSpawner->_prefab = Template{"XP", [](GameObject& gem) { gem.tag = "XP"; }};
        hitEffect = rt.Instantiate(EnemyTemplates::HitBurst())->GetComponent<HitEffect>();
        deathEffect = rt.Instantiate(EnemyTemplates::DeathBurst())->GetComponent<DeathEffect>();
        feedback = rt.Instantiate(EnemyTemplates::Feedback())->GetComponent<EnemyFeedback>();
        pool = rt.CreateObject("Enemies");
        for (glm::vec3 at : {glm::vec3(20, 0, 0), glm::vec3(-20, 0, 0), glm::vec3(0, 0, 20)}) {
            GameObject* p = rt.CreateObject("SpawnPoint");
            p->transform().SetPosition(at);
            points.push_back(p->AddComponent<SpawnPoint>());
        }
        // The match only as the enemies read it (its stage and opening wave):
        // its object stays inactive, so it runs no flow of its own.
        GameObject* matchObject = rt.CreateObject("Match");
        matchObject->SetActive(false);
        match = matchObject->AddComponent<MatchManager>();
        match->_stage = MatchManager::Stage::Main;
        match->_waveData.enemiesHealthMultiplier = 1.0f;
        match->_waveData.enemiesDamageMultiplier = 1.0f;
        match->_waveData.enemiesSpeedMultiplier = 1.0f;
        spawnerObject = rt.CreateObject("EnemySpawner");
        spawner = spawnerObject->AddComponent<EnemySpawner>();
        spawner->matchManager = match;
        spawner->_poolParent = &pool->transform();
        spawner->_enemyParent = EnemyTemplates::Enemy();
        spawner->_points = points;
        spawner->enemyTypes = {weak, strong};
        for (int i = 0; i < 3; ++i) spawner->_bosses.push_back(EnemyTemplates::Boss(i, bossType));
    }
    ~EnemyField() { Ticker::OnTick.Clear(); }

    // Lets the first frame run the warm-up, then opens the wave as the match does.
    void Open(float maxEnemy = 10.0f) {
        runner.Frames(1);
        spawner->maxEnemy = maxEnemy;
        spawnerObject->SetActive(true);
    }
    void Steps(int n) { runner.Frames(n); }

    // Gems lying at `at` (to a hair).
    int GemsAt(glm::vec3 at) const {
        int n = 0;
        for (GameObject* gem : xpSpawner->listXP)
            if (gem->activeSelf() && glm::distance(gem->transform().position(), at) < 1e-4f) ++n;
        return n;
    }

    int ActiveEnemies() const {
        int n = 0;
        for (const auto& c : pool->children())
            if (c->activeInHierarchy()) ++n;
        return n;
    }
    // Places an enemy of `type` at `at` straight from the pool.
    EnemyController* Place(std::shared_ptr<const EnemySO> type, glm::vec3 at) {
        spawner->enemyTypes = {type};
        EnemySpawnerAccess::Spawn(*spawner);
        GameObject* o = spawner->_enemies.back();
        o->transform().SetPosition(at);
        EnemySpawnerAccess::Recount(*spawner);
        return o->GetComponent<EnemyController>();
    }

    std::shared_ptr<const EnemySO> weak = MakeType("weak", 0, 5.0f, 25.0f, 4.0f);
    std::shared_ptr<const EnemySO> strong = MakeType("strong", 3, 4.0f, 60.0f, 12.0f);
    std::shared_ptr<const EnemySO> bossType = MakeType("boss", 0, 3.0f, 900.0f, 20.0f);

    HeadlessRunner runner;
    GameObject* ground = nullptr;
    GameObject* hero = nullptr;
    Rigidbody* heroBody = nullptr;
    PlayerMoveController* player = nullptr;
    XPSpawner* xpSpawner = nullptr;
    MatchManager* match = nullptr;
    HitEffect* hitEffect = nullptr;
    DeathEffect* deathEffect = nullptr;
    EnemyFeedback* feedback = nullptr;
    GameObject* pool = nullptr;
    std::vector<SpawnPoint*> points;
    GameObject* spawnerObject = nullptr;
    EnemySpawner* spawner = nullptr;
};

}  // namespace test
}  // namespace wg
