/*
 * Tallies what a frame would cost without drawing it, starting from zero on each Draw.
 */
#include "engine/render/NullRenderDevice.h"

namespace wg {

void NullRenderDevice::Draw(const RenderFrame& frame) {
    _stats = {};
    for (const DrawBatch& batch : frame.batches) {
        if (batch.instances.empty() || !batch.mesh) continue;
        // An outlined batch is drawn twice: the body, then its rim.
        _stats.drawCalls += batch.pass == RenderPass::Outlined ? 2 : 1;
        _stats.instances += static_cast<int>(batch.instances.size());
        // The rim adds a call but no triangles: three outlined boxes of 12 triangles give 2 calls,
        // 3 instances and 36 triangles.
        _stats.triangles += static_cast<int>(batch.mesh->TriangleCount() * batch.instances.size());
    }
    if (!frame.ui.indices.empty()) {
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(frame.ui.indices.size() / 3);
    }
    ++_frames;
}

}  // namespace wg
