#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

namespace wg {

class Runtime;
class VirtualCamera;

// Anything that puts geometry into the frame (mesh renderers, particle effects). Each
// registers with its runtime's SceneRenderer while it is enabled and active.
class RenderContributor {
public:
    virtual ~RenderContributor() = default;
    virtual void Contribute(DrawList& list, const CameraView& camera) = 0;

protected:
    // Memory Contribute reads besides the contributor itself (its transform, say);
    // fetched ahead while earlier contributors draw, so large crowds do not wait on it.
    const void* _drawsFrom = nullptr;

private:
    friend class SceneRenderer;
    std::size_t _slot = static_cast<std::size_t>(-1);
};

// Turns one runtime's scene into a RenderFrame: the live camera with the highest
// priority and every registered contributor. Registration keeps the per-frame cost
// proportional to what is drawn, not to the size of the object tree. The interface is
// added by whoever composes the frame (the platform), from the UI system, which draws
// over the scene with the camera chosen here.
class SceneRenderer {
public:
    explicit SceneRenderer(Runtime& runtime) : _runtime(runtime) {}

    void Register(RenderContributor& contributor);
    void Unregister(RenderContributor& contributor);
    std::size_t contributorCount() const { return _contributors.size(); }

    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    // The enabled camera with the highest priority (the latest registered on ties), or null.
    VirtualCamera* activeCamera() const;

    // Builds the scene part of the frame for a drawable of width x height pixels (its
    // interface is left empty); the frame's batches point into this renderer and stay
    // valid until the next call. Cameras catch up with their targets here, after every
    // update of the frame.
    void BuildFrame(int width, int height, RenderFrame& out);
    const DrawList& drawList() const { return _list; }

    glm::vec4 clearColor{0.45f, 0.7f, 0.9f, 1.0f};
    DirectionalLight light;
    glm::vec3 fogColor{0.62f, 0.8f, 0.93f};
    float fogStart = 40.0f;
    float fogEnd = 120.0f;
    // Used while no camera is live: high above the origin, looking down the field.
    glm::vec3 fallbackEye{0.0f, 14.0f, -10.0f};

private:
    Runtime& _runtime;
    std::vector<RenderContributor*> _contributors;
    std::vector<VirtualCamera*> _cameras;
    DrawList _list;
};

}  // namespace wg
