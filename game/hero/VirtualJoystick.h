#pragma once

#include <glm/glm.hpp>

#include "engine/ui/PointerHandler.h"
#include "game/hero/StickControl.h"

namespace wg {

class RectTransform;
class Transform;

// A stand-alone on-screen stick: the knob sits on the rim of the base in the
// pointer's direction, and the stick walks its own character at one unit per
// second. As a StickControl it reads its direction.
class VirtualJoystick : public StickControl, public PointerHandler {
public:
    RectTransform* joystickBackground = nullptr;
    RectTransform* joystickHandle = nullptr;
    Transform* characterTransform = nullptr;
    bool isJoystickPressed = false;
    glm::vec2 joystickDirection{0.0f};

    // Pointer input, in screen pixels (origin bottom left, y up).
    void PointerDown(glm::vec2 screenPosition);
    void PointerDrag(glm::vec2 screenPosition);
    void PointerUp();
    void OnFrame() override;

    void OnPointerDown(const PointerEventData& event) override { PointerDown(event.position); }
    void OnDrag(const PointerEventData& event) override { PointerDrag(event.position); }
    void OnPointerUp(const PointerEventData& /*event*/) override { PointerUp(); }

    float Horizontal() const override { return joystickDirection.x; }
    float Vertical() const override { return joystickDirection.y; }
};

}  // namespace wg
