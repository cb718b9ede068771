#pragma once

#include <glm/glm.hpp>

namespace wg {

// The on-screen stick's geometry: it appears where the thumb lands, the knob follows the
// thumb up to the rim, and past the rim the base is drawn along so that turning back
// answers at once. Positions are in any one unit (the joystick uses canvas units).
class FloatingStick {
public:
    float radius = 140.0f;   // how far the knob travels from the base's centre
    float deadZone = 0.08f;  // fraction of the radius that reads as centred
    bool dragBase = true;

    void Press(const glm::vec2& point);
    void Drag(const glm::vec2& point);
    void Release();

    bool pressed() const { return _pressed; }
    glm::vec2 basePosition() const { return _base; }
    glm::vec2 knobPosition() const { return _knob; }
    // Inside the unit circle: x right, y up; zero when released.
    glm::vec2 deflection() const;

private:
    bool _pressed = false;
    glm::vec2 _base{0.0f};
    glm::vec2 _knob{0.0f};
};

}  // namespace wg
