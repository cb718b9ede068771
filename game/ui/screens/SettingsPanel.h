#pragma once

#include "engine/core/Component.h"

namespace wg {

class Button;
class Label;
class Slider;
class Transform;

// The settings of the pause menu, one row each: the sound switch, the music and the
// effects volumes (down and up a step at a time), damage numbers and screen shake
// on or off. Changes go to GameSettings at once, which stores and applies them; the
// sound switch belongs to the audio manager and is bound by the screen's owner.
class SettingsPanel : public Component {
public:
    Button* soundToggle = nullptr;
    Transform* musicCheck = nullptr;  // child 0 the look for sound off, child 1 for sound on
    Button* musicDown = nullptr;
    Button* musicUp = nullptr;
    Slider* musicBar = nullptr;
    Label* musicValue = nullptr;
    Button* effectsDown = nullptr;
    Button* effectsUp = nullptr;
    Slider* effectsBar = nullptr;
    Label* effectsValue = nullptr;
    Button* damageNumbers = nullptr;
    Button* screenShake = nullptr;

    // The rows under `parent`, from `top` down (canvas units from its top edge).
    static SettingsPanel* Build(GameObject& parent, float top);

    // Shows the stored values.
    void Refresh();
    // Shows the sound switch as on or off.
    void ShowSound(bool on);

    void OnFirstActive() override;
    void OnEnabled() override { Refresh(); }
};

}  // namespace wg
