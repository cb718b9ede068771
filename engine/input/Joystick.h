#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/FloatingStick.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace wg {

// The movement control: a floating stick that appears under the thumb anywhere in its
// rectangle, and, while no thumb is on it, the arrow keys and WASD, then a gamepad's left
// stick. Horizontal() and Vertical() each read -1..1 and together stay inside the unit
// circle.
class Joystick : public Component, public PointerHandler, public UiLayoutHook {
public:
    // A full-screen stick area on a canvas, below everything added after it.
    static Joystick* Make(GameObject& canvas, const std::string& name = "Joystick");

    FloatingStick stick;
    Ref<RectTransform> base;  // drawn where the thumb landed
    Ref<RectTransform> knob;  // drawn under the thumb
    // Show the stick at restPosition (fraction of the area) while no thumb is down, so
    // players see where to steer.
    bool showAtRest = true;
    glm::vec2 restPosition{0.5f, 0.18f};
    // Where it rests while the area is wider than tall (a phone on its side): by the left
    // thumb, clear of what lies along the bottom edge.
    glm::vec2 restPositionWide{0.14f, 0.3f};
    // How much of its colour the stick keeps at rest: a faint hint, full under a thumb.
    float idleOpacity = 0.4f;

    glm::vec2 Deflection() const;
    float Horizontal() const { return Deflection().x; }
    float Vertical() const { return Deflection().y; }
    bool pressed() const { return stick.pressed(); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisabled() override;
    void OnLayout() override;

private:
    int _pointer = -1;
    // Each picture of the stick and the opacity it has under a thumb.
    std::vector<std::pair<Ref<Image>, float>> _looks;
};

}  // namespace wg
