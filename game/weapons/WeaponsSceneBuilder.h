#pragma once

namespace wg {

class GameObject;
class Runtime;
class WeaponsManager;
struct WeaponsList;

// Builds the level-up manager's object with its gem payments, and under `canvas`
// (a canvas of its own when null) the choice screen and the screen for getting
// gems, on the canvas's screen stack.
class WeaponsSceneBuilder {
public:
    static WeaponsManager* Build(Runtime& runtime, GameObject* canvas, WeaponsList* weapons);
};

}  // namespace wg
