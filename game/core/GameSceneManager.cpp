/*
 * Keeps a single manager alive across scene loads and passes its scene requests to the runtime.
 */
#include "game/core/GameSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace wg {

GameSceneManager* GameSceneManager::Create(Runtime& runtime) {
    return runtime.CreateObject("GameSceneManager")->AddComponent<GameSceneManager>();
}

void GameSceneManager::Game(int id) {
    runtime().LoadScene(id + 1);
}

void GameSceneManager::Menu() {
    runtime().LoadScene(kMenuScene);
}

void GameSceneManager::OnFirstActive() {
    if (Instance != nullptr && Instance != this) runtime().Destroy(&Instance->gameObject());
    Instance = this;
    runtime().DontDestroyOnLoad(&gameObject());
}

void GameSceneManager::OnDestroyed() {
    // The check keeps a replaced manager that is destroyed late from clearing the newer one's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

}  // namespace wg
