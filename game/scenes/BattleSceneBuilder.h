#pragma once

#include "game/scenes/BattleSceneData.h"

namespace wg {

class Runtime;

// Builds a battle scene from its scene values: the tick, the match and its
// screen, the hero with the enemies' spawn points around him, the spawner,
// and the audio.
class BattleSceneBuilder {
public:
    static void Build(Runtime& runtime, const BattleSceneData& scene);
};

}  // namespace wg
