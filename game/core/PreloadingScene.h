#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace wg {

// The component of a loading scene: once active it loads the scene at build index 1
// (the first chapter's battle) in the background, replacing every loaded scene, and
// ends when that scene is in place. It shows no progress; the loading scene's own
// pictures do.
class PreloadingScene : public Component {
public:
    static constexpr int kSceneToLoad = 1;

    void OnFirstActive() override;
    Routine LoadScene();
};

}  // namespace wg
