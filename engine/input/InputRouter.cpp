/*
 * Passes platform events on: key and pad state goes to the InputSystem, pointers go to the
 * UiSystem. Some presses also raise a one-time request for a pause or for the action.
 */
#include "engine/input/InputRouter.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace wg {

InputRouter::InputRouter(Runtime& runtime)
    : _input(runtime.system<InputSystem>()), _ui(runtime.system<UiSystem>()) {}

void InputRouter::Key(wg::Key key, bool down, bool repeat) {
    _input.SetKey(key, down);
    // The state is stored above, so a release still clears the key. Only a first press gets past
    // this line, so holding Space asks for the action once.
    if (!down || repeat) return;
    if (key == Key::Escape) _input.RequestPause();
    if (key == Key::Space) _input.RequestAction();
}

void InputRouter::PadButton(wg::PadButton button, bool down) {
    if (!down) return;
    if (button == PadButton::Start) _input.RequestPause();
    if (button == PadButton::South) _input.RequestAction();
}

void InputRouter::PadStick(const glm::vec2& leftStick) {
    _input.SetGamepadStick(leftStick);
}

void InputRouter::PadConnected(bool connected) {
    _input.SetGamepadConnected(connected);
}

void InputRouter::PointerDown(int pointerId, const glm::vec2& pixels) {
    _ui.PointerDown(pointerId, pixels);
}

void InputRouter::PointerMove(int pointerId, const glm::vec2& pixels) {
    _ui.PointerMove(pointerId, pixels);
}

void InputRouter::PointerUp(int pointerId, const glm::vec2& pixels) {
    _ui.PointerUp(pointerId, pixels);
}

void InputRouter::FocusLost() {
    _input.ReleaseAll();
    _ui.CancelPointers();
    // The request comes last, so whoever answers the pause finds the keys and the stick already
    // cleared.
    _input.RequestPause();
}

}  // namespace wg
