#include "game/weapons/WeaponsSceneBuilder.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/InstGemsAdd.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/screens/GetGemsScreen.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/weapons/WeaponsManager.h"

namespace wg {

WeaponsManager* WeaponsSceneBuilder::Build(Runtime& runtime, GameObject* canvas, WeaponsList* weapons) {
    GameObject* holder = runtime.CreateObject("WeaponsManager");
    auto* manager = holder->AddComponent<WeaponsManager>();
    manager->weaponsData = weapons;
    auto* gems = holder->AddComponent<InstGemsAdd>();

    if (!canvas) canvas = UiFactory::MakeCanvas(runtime, "WeaponsCanvas");
    ScreenStack& stack = ScreenStack::Of(*canvas);
    LevelUpScreen::Build(*canvas, stack, *manager);
    gems->addGemsScreen = &GetGemsScreen::Build(*canvas, stack)->gameObject();
    return manager;
}

}  // namespace wg
