/*
 * Tracks one thumb as a base and a knob: Press puts both under it, Drag moves them, and deflection
 * turns the gap between them into a stick reading.
 */
#include "engine/input/FloatingStick.h"

#include <algorithm>

#include "engine/input/StickMath.h"

namespace wg {

void FloatingStick::Press(const glm::vec2& point) {
    _pressed = true;
    _base = point;
    _knob = point;
}

void FloatingStick::Drag(const glm::vec2& point) {
    if (!_pressed) return;
    const float r = std::max(radius, 1e-3f);
    const glm::vec2 d = point - _base;
    const float m = glm::length(d);
    if (m > r) {
        // With radius 140, the base at x 0 and the thumb at x 200, the base moves to 60 and the
        // knob lands on 200, still under the thumb.
        if (dragBase) _base = point - d / m * r;
        _knob = _base + d / m * r;
    } else {
        _knob = point;
    }
}

void FloatingStick::Release() {
    _pressed = false;
    _knob = _base;
}

glm::vec2 FloatingStick::deflection() const {
    if (!_pressed) return glm::vec2(0.0f);
    return StickMath::ApplyRadialDeadZone((_knob - _base) / std::max(radius, 1e-3f), deadZone);
}

}  // namespace wg
