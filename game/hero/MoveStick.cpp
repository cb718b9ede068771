/*
 * Forwards the axes of the joystick component, looked up on each call, and reads as zero when
 * there is none.
 */
#include "game/hero/MoveStick.h"

#include "engine/input/Joystick.h"

namespace wg {

float MoveStick::Horizontal() const {
    const Joystick* joystick = GetComponent<Joystick>();
    return joystick ? joystick->Horizontal() : 0.0f;
}

float MoveStick::Vertical() const {
    const Joystick* joystick = GetComponent<Joystick>();
    return joystick ? joystick->Vertical() : 0.0f;
}

}  // namespace wg
