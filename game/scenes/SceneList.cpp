#include "game/scenes/SceneList.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/content/GameContent.h"
#include "game/scenes/BattleSceneBuilder.h"
#include "game/scenes/MenuSceneBuilder.h"

namespace wg {

void SceneList::Register(Runtime& runtime, std::shared_ptr<const GameContent> content) {
    std::vector<std::shared_ptr<const BattleSceneData>> scenes;
    for (const std::string& name : content->registry().Ids("battleScene"))
        scenes.push_back(content->Find<BattleSceneData>("battleScene", name));
    // The loader has checked that the indices run 1, 2, ... without a gap.
    std::sort(scenes.begin(), scenes.end(),
              [](const auto& a, const auto& b) { return a->buildIndex < b->buildIndex; });

    runtime.AddScene(kMenuScene,
                     [content, scenes](Runtime& rt) { MenuSceneBuilder::Build(rt, scenes, content); });
    for (const auto& scene : scenes) {
        // The scene values are kept alive by the content, which the builder holds.
        runtime.AddScene(scene->name,
                         [content, scene](Runtime& rt) { BattleSceneBuilder::Build(rt, *scene, content); });
    }
}

}  // namespace wg
