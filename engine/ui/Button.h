#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace wg {

// A pressable button: click listeners run when a press is released over it. While held
// it shrinks a little and darkens; a button that is not interactable looks faded and
// ignores presses.
class Button : public Component, public PointerHandler {
public:
    Event<> onClick;
    bool interactable = true;
    float pressedScale = 0.93f;
    float pressedShade = 0.82f;

    bool pressed() const { return _pressed; }
    // Runs the click listeners as a tap would (if interactable).
    void Click();

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnDisabled() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace wg
