/*
 * Keeps a camera placed relative to its follow target and builds the view to draw from it. While
 * enabled it is registered with SceneRenderer, and OnFrame moves it only when that renderer names
 * it as active. View is const and adds the shake to local copies of the eye and axes, so the noise
 * does not build up in the transform that Advance eases.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneRenderer.h"

namespace wg {

void VirtualCamera::OnEnabled() {
    runtime().system<SceneRenderer>().Register(*this);
    SnapToTarget();
}

void VirtualCamera::OnDisabled() {
    runtime().system<SceneRenderer>().Unregister(*this);
}

void VirtualCamera::OnFrame() {
    if (runtime().system<SceneRenderer>().activeCamera() == this) Advance(Time::unscaledDeltaTime());
}

void VirtualCamera::Advance(float deltaSeconds) {
    GameObject* target = follow.get();
    if (!target) return;
    const glm::vec3 goal = target->transform().position() + followOffset;
    // Damping is the divisor below, so zero or less is handled here as a snap.
    if (damping <= 0.0f) {
        transform().SetPosition(goal);
        return;
    }
    // Frame-rate independent easing: the same share of the gap closes per second.
    const float keep = stable::Exp(-std::max(deltaSeconds, 0.0f) * 3.0f / damping);
    // The gap is scaled by keep: with damping 1, one second leaves exp(-3), about 5 percent of it,
    // whether taken in one step or in sixty.
    transform().SetPosition(goal + (transform().position() - goal) * keep);
}

void VirtualCamera::SnapToTarget() {
    if (GameObject* target = follow.get())
        transform().SetPosition(target->transform().position() + followOffset);
}

CameraView VirtualCamera::View(float aspect, float time) const {
    const Transform& t = transform();
    glm::vec3 eye = t.position();
    glm::vec3 forward = t.forward();
    if (const GameObject* target = follow.get()) {
        const glm::vec3 d = target->transform().position() + lookOffset - eye;
        if (glm::dot(d, d) > 1e-8f) forward = glm::normalize(d);
    }
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // When looking almost straight up or down, the cross product with the Y axis would be near
    // zero and could not be normalised, so Z stands in.
    if (std::abs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    if (noise.amplitudeGain > 0.0f) {
        // Shake in the view's own axes so it reads the same from any angle.
        const glm::vec3 right = glm::normalize(glm::cross(up, forward));
        const glm::vec3 camUp = glm::cross(forward, right);
        const glm::vec3 p = noise.PositionOffset(time);
        eye += right * p.x + camUp * p.y + forward * p.z;
        const glm::vec3 r = glm::radians(noise.RotationOffsetDegrees(time));
        // Pitch is applied first, then yaw; the roll below turns about the forward that results.
        const glm::quat q = stable::AngleAxis(r.y, camUp) * stable::AngleAxis(r.x, right);
        forward = q * forward;
        up = stable::AngleAxis(r.z, forward) * camUp;
    }
    return lens.LookAlong(eye, forward, up, aspect);
}

}  // namespace wg
