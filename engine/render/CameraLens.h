#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"

namespace wg {

// The world is y up with +z forward and +x to the right of an object facing forward, so
// a camera behind and above its target sees +x on the right of the screen. That is a
// left-handed view; the GL back-end flips its front-face winding to match.
struct CameraLens {
    float fieldOfView = 45.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 400.0f;

    glm::mat4 Projection(float aspect) const;
    CameraView LookAt(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up, float aspect) const;
    CameraView LookAlong(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& up,
                         float aspect) const;
};

// Where a world point lands on a screen of the given size, in pixels with y down;
// z is the depth in 0..1, negative w (behind the camera) gives z < 0.
glm::vec3 WorldToScreen(const CameraView& view, const glm::vec3& world, float width, float height);

}  // namespace wg
