#pragma once

namespace wg {

class GameObject;
class Runtime;
class WeaponsManager;
struct WeaponsList;

// Builds the level-up manager's object and its choice screen: three card
// buttons, the owned-items row and the reroll buttons, under `canvas`.
class WeaponsSceneBuilder {
public:
    static constexpr int kActiveCells = 4;
    static constexpr int kPassiveCells = 4;

    static WeaponsManager* Build(Runtime& runtime, GameObject* canvas, WeaponsList* weapons);
};

}  // namespace wg
