#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace wg {

// Per-instance data uploaded to the GPU: the model matrix, the colour, (emissive rgb,
// surface: InstanceSurface) and the pose of a rigged mesh (see InstancePose).
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 emissive{0.0f};
    glm::vec4 pose{0.0f};
};

// How the vertex shader poses a rigged mesh (MeshData::rig): a walk that loops once per
// kWalkCycle seconds (two bobs and a sway, arms and legs swinging) and a flinch of
// kFlinchLength seconds that takes over from the walk. A crowd animates without a
// single transform being touched on the CPU.
// What emissive.w asks of the fragment shader.
namespace InstanceSurface {
inline constexpr float kLit = 0.0f;
inline constexpr float kUnlit = 1.0f;
// Lit ground whose colour wanders between the instance colour and emissive.rgb by a
// noise of the world position: tiles side by side continue one another, no seam shows.
inline constexpr float kGround = 2.0f;
}  // namespace InstanceSurface

namespace InstancePose {
inline constexpr float kWalkCycle = 0.6f;
inline constexpr float kFlinchLength = 0.3f;
// Blends into the flinch and back out of it.
inline constexpr float kFlinchBlendIn = 0.05f;
inline constexpr float kFlinchBlendOut = 0.1f;
// pose: x the walk's phase (0 to 1), y how much the pose applies (0: the mesh stands as
// built), z seconds since the flinch began (at kFlinchLength + kFlinchBlendOut or more:
// none), w unused.
inline glm::vec4 Make(float walkPhase, float amount, float flinchAge) {
    return {walkPhase, amount, flinchAge, 0.0f};
}
}  // namespace InstancePose

enum class RenderPass : std::uint8_t {
    Opaque,       // lit meshes with depth
    Outlined,     // the same, then again as a dark rim round the silhouette (units)
    Transparent,  // lit meshes, blended, no depth writes
    Shadow,       // blob shadows on the ground
    Particle,     // soft camera-facing sprites, blended
};

// One draw call: every instance of one mesh in one pass.
struct DrawBatch {
    RenderPass pass = RenderPass::Opaque;
    const MeshData* mesh = nullptr;
    std::vector<InstanceData> instances;
};

struct DirectionalLight {
    glm::vec3 direction = glm::normalize(glm::vec3(-0.4f, -1.0f, -0.3f));
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    glm::vec3 ambientSky{0.55f, 0.62f, 0.75f};
    glm::vec3 ambientGround{0.35f, 0.3f, 0.28f};
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
};

// Screen-space vertex of the interface; shape.w selects the fragment treatment:
// 0 atlas texture x colour, 1 solid rounded rectangle by distance, 2 distance-field
// text (shape.z then lowers the edge threshold, to draw outlines).
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 local{0.0f};  // offset from the rectangle centre, in pixels
    glm::vec4 shape{0.0f};  // half width, half height, corner radius, mode
};

struct UiGeometry {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// RGBA8 picture the interface samples: font glyph distances and the built-in icons.
struct AtlasImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t revision = 0;  // bumped on change so devices re-upload
};

// Everything one frame draws, built on the CPU and handed to the device at once.
struct RenderFrame {
    int width = 0;  // drawable size in pixels
    int height = 0;
    glm::vec4 clearColor{0.45f, 0.7f, 0.9f, 1.0f};
    CameraView camera;
    DirectionalLight light;
    glm::vec3 fogColor{0.62f, 0.8f, 0.93f};
    float fogStart = 40.0f;
    float fogEnd = 120.0f;
    // Batches with no instances are skipped by the devices.
    std::span<const DrawBatch> batches;
    UiGeometry ui;
    const AtlasImage* uiAtlas = nullptr;
};

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
};

}  // namespace wg
