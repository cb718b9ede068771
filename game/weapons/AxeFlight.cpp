/*
 * Moves the axe out and back on a sine curve around its thrower, with the direction fixed when it
 * is shown.
 */
#include "game/weapons/AxeFlight.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace wg {

// With range 6 and flight time 2 the axe is about 4.24 away at 0.5 s, 6 at 1 s and back at 2 s.
// Later times, or a flight time of 0, give the origin.
glm::vec3 AxeFlight::PositionAt(const glm::vec3& origin, const glm::vec3& direction, float range,
                                float flightTime, float t) {
    const float phase = flightTime > 0.0f ? glm::clamp(t / flightTime, 0.0f, 1.0f) : 1.0f;
    return origin + direction * (range * stable::Sin(glm::pi<float>() * phase));
}

void AxeFlight::OnEnabled() {
    _time = 0.0f;
    Transform* thrower = transform().parent();
    glm::vec3 facing = thrower ? thrower->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    facing.y = 0.0f;
    _direction = glm::length(facing) > 1e-4f ? glm::normalize(facing) : glm::vec3(0.0f, 0.0f, 1.0f);
}

void AxeFlight::OnFixedStep() {
    _time += Time::deltaTime();
    Transform* thrower = transform().parent();
    // Read anew each step, so the axe returns to a thrower who has moved.
    const glm::vec3 origin = thrower ? thrower->position() : transform().position();
    transform().SetPosition(PositionAt(origin, _direction, range, flightTime, _time));
    transform().Rotate({0.0f, spinSpeed * Time::deltaTime(), 0.0f}, Space::World);
}

}  // namespace wg
