#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Event.h"

namespace wg {

class Runtime;

enum class Key { W, A, S, D, Up, Down, Left, Right, Escape, Space, Enter, Count };

// Keyboard and gamepad state of one runtime, written by the platform each frame.
// Pointers go to the interface (UiSystem) instead.
class InputSystem {
public:
    explicit InputSystem(Runtime&) {}

    void SetKey(Key key, bool down) { _keys[static_cast<std::size_t>(key)] = down; }
    bool IsDown(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    void ReleaseAll();

    // The left stick as the pad reports it, x right and y up, each -1..1.
    void SetGamepadStick(const glm::vec2& raw) { _pad = raw; }
    void SetGamepadConnected(bool connected);
    bool gamepadConnected() const { return _padConnected; }
    float gamepadDeadZone = 0.18f;

    // WASD and the arrow keys together.
    glm::vec2 KeyboardDeflection() const;
    glm::vec2 GamepadDeflection() const;

    // While the controls are held (a screen over play takes the input), both deflections read
    // as centred; the keys themselves stay readable.
    void SetControlsHeld(bool held) { _held = held; }
    bool controlsHeld() const { return _held; }

    // Escape, the pad's Start and losing the window's focus ask the game to pause;
    // the match screens answer.
    Event<> onPauseRequested;
    void RequestPause();
    int pauseRequests() const { return _pauseRequests; }

    // Space and the pad's South button press the game's one action button (a hero's
    // skill); the game decides whether anything may answer now.
    Event<> onActionRequested;
    void RequestAction();

private:
    std::array<bool, static_cast<std::size_t>(Key::Count)> _keys{};
    glm::vec2 _pad{0.0f};
    bool _padConnected = false;
    bool _held = false;
    int _pauseRequests = 0;
};

}  // namespace wg
