/*
 * Builds left-handed view and projection matrices from the lens settings, and maps world points to
 * pixels with the result. LookAt reduces to LookAlong, which takes its projection from Projection.
 */
#include "engine/render/CameraLens.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace wg {

glm::mat4 CameraLens::Projection(float aspect) const {
    // The clamp keeps the tangent of the half angle finite and above zero.
    const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, std::max(aspect, 1e-4f), nearClip, farClip);
}

CameraView CameraLens::LookAt(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up,
                              float aspect) const {
    return LookAlong(eye, target - eye, up, aspect);
}

CameraView CameraLens::LookAlong(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& up,
                                 float aspect) const {
    CameraView view;
    // An eye placed on its target gives no direction to normalize, so the view falls back to +z.
    glm::vec3 f = glm::length(forward) > 1e-6f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    glm::vec3 u = up;
    // Looking straight along the up vector has no defined roll; pick +z as screen up.
    if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = glm::vec3(0, 0, 1);
    view.view = glm::lookAtLH(eye, eye + f, u);
    view.projection = Projection(aspect);
    view.position = eye;
    return view;
}

glm::vec3 WorldToScreen(const CameraView& view, const glm::vec3& world, float width, float height) {
    const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
    // Here clip.w is the distance in front of the eye; at or below zero the divide would blow up
    // or mirror the point.
    if (clip.w <= 1e-6f) return {0.0f, 0.0f, -1.0f};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // On an 800 by 600 screen, ndc (0.5, 0.5) lands at (600, 150).
    return {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height, ndc.z * 0.5f + 0.5f};
}

}  // namespace wg
