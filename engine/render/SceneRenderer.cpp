/*
 * Keeps the lists of contributors and cameras and turns them into a frame. BuildFrame settles the
 * camera first, since culling needs its view, then lets each contributor fill the draw list and
 * hands out a span over the batches. Contributors and cameras are held as plain pointers, so they
 * must unregister before they are destroyed.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/VirtualCamera.h"

namespace wg {

void SceneRenderer::Register(RenderContributor& contributor) {
    if (contributor._slot != static_cast<std::size_t>(-1)) return;
    contributor._slot = _contributors.size();
    _contributors.push_back(&contributor);
}

// Constant time: the last contributor moves into the freed slot, so drawing order is not kept.
// With A, B, C registered, removing A leaves C, B. An unregistered contributor, or one held by
// another renderer, fails the check and nothing happens.
void SceneRenderer::Unregister(RenderContributor& contributor) {
    const std::size_t slot = contributor._slot;
    if (slot >= _contributors.size() || _contributors[slot] != &contributor) return;
    _contributors[slot] = _contributors.back();
    _contributors[slot]->_slot = slot;
    _contributors.pop_back();
    // Must come last: when the contributor is itself the last entry, the move above has just
    // written its slot again.
    contributor._slot = static_cast<std::size_t>(-1);
}

void SceneRenderer::Register(VirtualCamera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void SceneRenderer::Unregister(VirtualCamera& camera) {
    // Erasing keeps the remaining order, which activeCamera needs to settle ties.
    std::erase(_cameras, &camera);
}

VirtualCamera* SceneRenderer::activeCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : _cameras)
        if (!best || c->priority >= best->priority) best = c;
    return best;
}

void SceneRenderer::BuildFrame(int width, int height, RenderFrame& out) {
    out.width = width;
    out.height = height;
    out.clearColor = clearColor;
    out.light = light;
    out.fogColor = fogColor;
    out.fogStart = fogStart;
    out.fogEnd = fogEnd;
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const Clock& clock = _runtime.clock();
    if (const VirtualCamera* camera = activeCamera()) {
        out.camera = camera->View(aspect, static_cast<float>(clock.gameTime));
    } else {
        out.camera = CameraLens{}.LookAt(fallbackEye, glm::vec3(0.0f), glm::vec3(0, 1, 0), aspect);
    }

    _list.Clear();
    // The frustum lives only for this call, so the list has to drop its pointer before returning.
    const ViewFrustum view(out.camera);
    _list.SetView(&view);
    // By index: a contributor may not register others while drawing, but be safe anyway.
    // Each contributor, and then what it reads, is fetched some places ahead.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < _contributors.size(); ++i) {
        const std::size_t n = _contributors.size();
        // The contributor is fetched 16 places ahead, so that reading its _drawsFrom 8 places
        // ahead should find it in cache.
        if (i + 2 * kAhead < n) __builtin_prefetch(_contributors[i + 2 * kAhead]);
        if (i + kAhead < n && _contributors[i + kAhead]->_drawsFrom)
            __builtin_prefetch(_contributors[i + kAhead]->_drawsFrom);
        _contributors[i]->Contribute(_list, out.camera);
    }
    _list.SetView(nullptr);
    // Taken after the last Contribute, because a new batch may move the storage the span points
    // to.
    out.batches = _list.Batches();
    // The interface is not the scene's: whoever composes the frame adds it after this.
    out.ui.Clear();
    out.uiAtlas = nullptr;
}

}  // namespace wg
