#pragma once

#include "game/ui/Screen.h"

namespace wg {

class Image;
class Label;
struct WeaponInfo;

// A finished level gave a new weapon: its picture, name and description. From the
// next battle on it can be dealt on the level-up cards.
class WeaponUnlockScreen : public Screen {
public:
    Image* image = nullptr;
    Label* name = nullptr;
    Label* descr = nullptr;
    Button* goOn = nullptr;  // on to the chapter unlock when there is one, else the menu
    bool leavesScene = true;

    WeaponUnlockScreen() {
        timeScale = 0.0f;
        inputGrace = kResultGrace;
    }

    static WeaponUnlockScreen* Build(GameObject& parent, ScreenStack& stack);
    // Shows the weapon of this display record (its first level's).
    void ShowWeapon(const WeaponInfo& info);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(goOn, leavesScene); }
};

}  // namespace wg
