#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/RenderTypes.h"

namespace wg {

// The GPU side of rendering. The GL back-end issues one instanced draw per batch and one
// for the interface; the null back-end only counts, for headless runs and tests.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
    virtual RenderStats LastStats() const = 0;
    // Reads back the last drawn frame, top row first. False when the device has no pixels.
    virtual bool ReadPixels(Bitmap& out) = 0;
};

}  // namespace wg
