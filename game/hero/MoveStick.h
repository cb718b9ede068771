#pragma once

#include "game/hero/StickControl.h"

namespace wg {

// The hero's stick in play: reads the movement joystick on the same object
// (thumb, keyboard or gamepad).
class MoveStick : public StickControl {
public:
    float Horizontal() const override;
    float Vertical() const override;
};

}  // namespace wg
