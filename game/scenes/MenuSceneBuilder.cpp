#include "game/scenes/MenuSceneBuilder.h"

#include "engine/core/Runtime.h"

namespace wg {

void MenuSceneBuilder::Build(Runtime& runtime) { runtime.CreateObject("Menu"); }

}  // namespace wg
