#pragma once

#include "engine/core/Event.h"
#include "game/ui/Screen.h"

namespace wg {

class Label;
class Transform;

// The menu's settings: the sound switch and the wipe of the whole profile. A wipe
// cannot be undone, so its button asks again before it acts: the first press arms it,
// the second erases (closing the screen disarms it).
class SettingsScreen : public Screen {
public:
    Button* sound = nullptr;         // bound by the menu to its sound switch
    Transform* soundMark = nullptr;  // child 0 the look of sound off, child 1 of sound on
    Button* erase = nullptr;
    Label* eraseText = nullptr;
    Button* close = nullptr;
    Event<> erased;  // the second press of the erase button

    static SettingsScreen* Build(GameObject& parent, ScreenStack& stack);

    bool eraseArmed() const { return _armed; }

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
    void OnEnabled() override;

private:
    void PressErase();

    bool _armed = false;
};

}  // namespace wg
