/*
 * Keeps the latest key and stick state and works out deflections only when asked, so a hold or a
 * disconnect shows in the next read.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/StickMath.h"

namespace wg {

void InputSystem::ReleaseAll() {
    _keys.fill(false);
    _pad = glm::vec2(0.0f);
}

void InputSystem::SetGamepadConnected(bool connected) {
    _padConnected = connected;
    // Otherwise a stick pushed as the pad dropped out would still read as pushed after
    // reconnecting, until the next SetGamepadStick.
    if (!connected) _pad = glm::vec2(0.0f);
}

glm::vec2 InputSystem::KeyboardDeflection() const {
    if (_held) return glm::vec2(0.0f);
    return StickMath::KeyboardDeflection(
        IsDown(Key::W) || IsDown(Key::Up), IsDown(Key::S) || IsDown(Key::Down),
        IsDown(Key::A) || IsDown(Key::Left), IsDown(Key::D) || IsDown(Key::Right));
}

glm::vec2 InputSystem::GamepadDeflection() const {
    return _padConnected && !_held ? StickMath::ApplyRadialDeadZone(_pad, gamepadDeadZone) : glm::vec2(0.0f);
}

void InputSystem::RequestPause() {
    // Counted before the event, so a listener that reads pauseRequests() finds its own request
    // included.
    ++_pauseRequests;
    onPauseRequested.Invoke();
}

void InputSystem::RequestAction() {
    onActionRequested.Invoke();
}

}  // namespace wg
