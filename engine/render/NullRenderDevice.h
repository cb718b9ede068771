#pragma once

#include "engine/render/RenderDevice.h"

namespace wg {

// Draws nothing; counts the draw calls a GPU device would issue for the same frame
// (one per non-empty batch, one for the interface when it has geometry).
class NullRenderDevice : public RenderDevice {
public:
    void Draw(const RenderFrame& frame) override;
    RenderStats LastStats() const override { return _stats; }
    bool ReadPixels(Bitmap&) override { return false; }

    int FramesDrawn() const { return _frames; }

private:
    RenderStats _stats;
    int _frames = 0;
};

}  // namespace wg
