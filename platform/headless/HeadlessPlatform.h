#pragma once

#include <glm/glm.hpp>

#include "engine/core/Platform.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderTypes.h"

namespace wg {

// The windowless platform: each frame builds the runtime's scene and interface for a
// screen of the given size, as the window would, and hands it to the counting device.
// Tests read what a frame would draw from it.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(glm::ivec2 screen = {1080, 1920}) : _screen(screen) {}

    void Render(Runtime& runtime) override;

    void SetScreenSize(glm::ivec2 screen) { _screen = screen; }
    const RenderFrame& lastFrame() const { return _frame; }
    RenderStats lastStats() const { return _device.LastStats(); }
    int framesDrawn() const { return _device.FramesDrawn(); }

private:
    glm::ivec2 _screen;
    RenderFrame _frame;
    NullRenderDevice _device;
};

}  // namespace wg
