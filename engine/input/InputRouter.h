#pragma once

#include <glm/glm.hpp>

#include "engine/input/InputSystem.h"

namespace wg {

class Runtime;
class UiSystem;

enum class PadButton { Start, South, East, Back, Other };

// Where window events go in a runtime, whatever platform delivers them: keys and the pad
// to the InputSystem, presses to the interface. Positions are drawable pixels with y
// down; the platform scales window coordinates on high-DPI screens before calling.
class InputRouter {
public:
    explicit InputRouter(Runtime& runtime);

    void Key(Key key, bool down, bool repeat = false);
    void PadButton(PadButton button, bool down);
    // Axis values -1..1 with y up.
    void PadStick(const glm::vec2& leftStick);
    void PadConnected(bool connected);

    // The mouse is pointer 0; touches use their own ids.
    void PointerDown(int pointerId, const glm::vec2& pixels);
    void PointerMove(int pointerId, const glm::vec2& pixels);
    void PointerUp(int pointerId, const glm::vec2& pixels);

    // Held keys and thumbs would otherwise stay down while another window has the input.
    void FocusLost();

private:
    InputSystem& _input;
    UiSystem& _ui;
};

}  // namespace wg
