#pragma once

#include "engine/core/Component.h"

namespace wg {

// Switches between the menu scene and the chapters' battle scenes, on request of the
// menu (start a match) and of the match screens (back to the menu). It survives scene
// loads; the newest one replaces an older one, so a menu that brings its own leaves
// exactly one after its first frame.
class GameSceneManager : public Component {
public:
    static constexpr const char* kMenuScene = "MenuScene";

    static inline GameSceneManager* Instance = nullptr;
    float progress = 0.0f;

    // A manager on an object of its own, as a scene carries it.
    static GameSceneManager* Create(Runtime& runtime);

    // The battle scene of chapter `id` (0 the first chapter, 1 the second): build index
    // id + 1, replacing every loaded scene.
    void Game(int id);
    // The menu scene, replacing every loaded scene.
    void Menu();

    void OnFirstActive() override;
    void OnDestroyed() override;
};

}  // namespace wg
