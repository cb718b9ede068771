#pragma once

#include <glm/glm.hpp>

namespace wg {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};        // screen pixels, origin at the bottom left, y up
    glm::vec2 pressPosition{0.0f};   // where this press began
    glm::vec2 delta{0.0f};           // since the last event of this press
    glm::vec2 canvasPosition{0.0f};  // in the canvas units of the handler's canvas
    bool overTarget = false;         // the pointer is still over the pressed object
};

// Implemented by interface components that take pointer input. The component on the
// pressed object (or the nearest parent with a handler) gets the press; it keeps the
// drag and release of that pointer wherever the pointer goes.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    // Release over the object that was pressed.
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

// Interface components that adjust rectangles before their children are placed.
class UiLayoutHook {
public:
    virtual ~UiLayoutHook() = default;
    virtual void OnLayout() = 0;
};

}  // namespace wg
