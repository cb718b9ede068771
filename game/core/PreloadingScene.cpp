#include "game/core/PreloadingScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace wg {

void PreloadingScene::OnFirstActive() {
    StartRoutine(LoadScene());
}

Routine PreloadingScene::LoadScene() {
    // A build list without the scene would leave the load pending for ever.
    if (runtime().sceneCount() <= kSceneToLoad) {
        Log::Error("The loading scene has no scene " + std::to_string(kSceneToLoad) + " to load");
        co_return;
    }
    const std::shared_ptr<SceneLoad> load = runtime().LoadSceneAsync(kSceneToLoad);
    while (!load->isDone()) co_await NextFrame{};
}

}  // namespace wg
