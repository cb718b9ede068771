#pragma once

#include <memory>
#include <vector>

#include "game/scenes/BattleSceneData.h"

namespace wg {

class Runtime;

// The menu scene, until the real menu is built: the balances and one button
// per battle scene (its chapter and the level it will play), so that a match
// can be started and returning from one lands somewhere.
class MenuSceneBuilder {
public:
    static void Build(Runtime& runtime, const std::vector<std::shared_ptr<const BattleSceneData>>& battles);
};

}  // namespace wg
