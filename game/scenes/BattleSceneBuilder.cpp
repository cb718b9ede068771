#include "game/scenes/BattleSceneBuilder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/core/MatchManager.h"
#include "game/core/Ticker.h"
#include "game/core/seams/AudioManager.h"
#include "game/core/seams/PlayerMoveController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/SpawnPoint.h"
#include "game/scenes/MatchHudBuilder.h"
#include "game/ui/UIManager.h"

namespace wg {

void BattleSceneBuilder::Build(Runtime& runtime, const BattleSceneData& scene) {
    runtime.CreateObject("Ticker")->AddComponent<Ticker>();

    GameObject* hero = runtime.CreateObject("Player");
    hero->tag = "Player";
    hero->AddComponent<seam::PlayerMoveController>();

    auto* spawner = runtime.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
    spawner->pause = scene.spawnerPause;
    spawner->_poolParent = &runtime.CreateObject("EnemyPool")->transform();
    // The spawn points travel with the hero over the endless field.
    GameObject* enemyPoints = runtime.CreateObject("EnemySpawnPoints", hero);
    for (std::size_t i = 0; i < scene.enemySpawnPoints.size(); ++i) {
        GameObject* point = runtime.CreateObject("EnemySpawnPoint " + std::to_string(i), enemyPoints);
        point->transform().SetLocalPosition(scene.enemySpawnPoints[i]);
        spawner->_points.push_back(point->AddComponent<SpawnPoint>());
    }

    // The level-up choice (WeaponsManager) joins here with its weapon lists.
    runtime.CreateObject("AudioManager")->AddComponent<seam::AudioManager>();

    GameObject* match = runtime.CreateObject("Match");
    auto* matchManager = match->AddComponent<MatchManager>();
    auto* ui = match->AddComponent<UIManager>();
    spawner->matchManager = matchManager;
    matchManager->_charterData = scene.charterData;
    matchManager->level = scene.level;
    matchManager->charter = scene.charter;
    GameObject* heroPoints = runtime.CreateObject("HeroSpawnPoints");
    for (std::size_t i = 0; i < scene.heroSpawnPoints.size(); ++i) {
        GameObject* point = runtime.CreateObject("HeroSpawnPoint " + std::to_string(i), heroPoints);
        point->transform().SetPosition(scene.heroSpawnPoints[i]);
        matchManager->heroSpawnPoints.emplace_back(point);
    }

    MatchHudBuilder::Build(*runtime.CreateObject("Canvas"), *ui);
}

}  // namespace wg
