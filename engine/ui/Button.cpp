/*
 * Turns pointer events into the pressed flag and click notifications.
 */
#include "engine/ui/Button.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace wg {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // The interface-wide event fires before the button's own listeners.
    runtime().system<UiSystem>().onButtonClicked.Invoke(*this);
    onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = interactable;
}

void Button::OnDrag(const PointerEventData& event) {
    // Dragging off clears the flag; dragging back sets it again.
    _pressed = interactable && event.overTarget;
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace wg
