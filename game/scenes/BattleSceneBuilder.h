#pragma once

#include <memory>

#include "game/scenes/BattleSceneData.h"

namespace wg {

class GameContent;
class Runtime;

// Builds a battle scene from its scene values and the loaded content: the
// tick, the hero with the enemies' spawn points around him, the enemy
// effects, the spawner with the enemy and boss templates, the level-up
// choice with the run's weapon list, the match and its screen, and the
// audio. The content must outlive the scene.
class BattleSceneBuilder {
public:
    static void Build(Runtime& runtime, const BattleSceneData& scene,
                      const std::shared_ptr<const GameContent>& content);
};

}  // namespace wg
