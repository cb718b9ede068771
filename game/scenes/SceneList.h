#pragma once

#include <memory>

#include "game/core/GameSceneManager.h"

namespace wg {

class GameContent;
class Runtime;

// The game's build list: "MenuScene" at index 0, then the battle scenes of
// the content in build-index order (the first chapter's at 1, the second's
// at 2). Each battle scene is built fresh from its scene values when loaded.
class SceneList {
public:
    static constexpr const char* kMenuScene = GameSceneManager::kMenuScene;

    static void Register(Runtime& runtime, std::shared_ptr<const GameContent> content);
};

}  // namespace wg
