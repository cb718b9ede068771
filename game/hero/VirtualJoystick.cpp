/*
 * Turns pointer input into a unit direction, draws the knob from it, and moves and turns a
 * character while the stick is pressed. The pointer methods set the direction and the pressed
 * flag, and OnFrame applies them, so a held, motionless pointer keeps the character walking.
 */
#include "game/hero/VirtualJoystick.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace wg {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kTurnDegreesPerSecond = 180.0f;
}  // namespace

void VirtualJoystick::PointerDown(glm::vec2 screenPosition) {
    isJoystickPressed = true;
    PointerDrag(screenPosition);
}

void VirtualJoystick::PointerDrag(glm::vec2 screenPosition) {
    glm::vec2 base = joystickBackground ? joystickBackground->screenPosition() : glm::vec2(0.0f);
    glm::vec2 d = screenPosition - base;
    float length = glm::length(d);
    // Only the direction counts, not the distance: a drag of (30, 40) gives (0.6, 0.8), and on a
    // 100 by 100 base the knob sits at (30, 40). A pointer on the centre gives zero rather than a
    // division by zero.
    joystickDirection = length > 0.00001f ? d / length : glm::vec2(0.0f);
    if (!joystickHandle) return;
    glm::vec2 baseSize = joystickBackground ? joystickBackground->size() : glm::vec2(0.0f);
    // The knob rides the rim of the base, pointing where the pointer is.
    joystickHandle->anchoredPosition() = {joystickDirection.x * baseSize.x * 0.5f,
                                          joystickDirection.y * baseSize.y * 0.5f};
    float roll = stable::Atan2(joystickDirection.y, joystickDirection.x) * kRadToDeg;
    joystickHandle->transform().SetLocalEulerAngles({0.0f, 0.0f, roll});
}

void VirtualJoystick::PointerUp() {
    isJoystickPressed = false;
    if (!joystickHandle) return;
    joystickHandle->anchoredPosition() = glm::vec2(0.0f);
    joystickHandle->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void VirtualJoystick::OnFrame() {
    if (!isJoystickPressed || !characterTransform) return;
    const float dt = Time::deltaTime();
    characterTransform->Translate({joystickDirection.x * dt, 0.0f, joystickDirection.y * dt}, Space::Self);
    float yaw = stable::Atan2(joystickDirection.y, joystickDirection.x) * kRadToDeg;
    glm::quat target = QuatFromEuler({0.0f, yaw, 0.0f});
    glm::quat current = characterTransform->rotation();
    // q and -q are the same rotation, hence the absolute value. Within about 0.16 degrees of the
    // target the turn is skipped.
    if (std::abs(glm::dot(current, target)) > 0.999999f) return;
    // At 0.02 s a frame this turns at most 3.6 degrees.
    characterTransform->SetRotation(RotateTowards(current, target, kTurnDegreesPerSecond * dt));
}

}  // namespace wg
