#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/html5.h>
#include <glm/glm.hpp>

#include "engine/core/Platform.h"
#include "engine/input/InputRouter.h"
#include "engine/render/RenderTypes.h"
#include "platform/gl/GlRenderDevice.h"

namespace wg {

class Runtime;

// The browser platform: the page's canvas with a WebGL 2 context drawn by the GL device,
// and the page's touch, mouse, keyboard and gamepad events for the runtime's input.
// The browser delivers events between frames; they are kept in arrival order and handed
// to the input router at the next poll, so a frame sees its input at its start as on
// every other platform. The canvas follows the page: its drawing buffer is its CSS size
// times the device pixel ratio, read again each frame (resizes, rotations, zoom).
class WebPlatform : public Platform {
public:
    // `canvas` is a CSS selector of the page's canvas ("#canvas").
    static std::unique_ptr<WebPlatform> Open(const std::string& canvas, std::string* error);
    ~WebPlatform() override;

    void PollEvents(Runtime& runtime) override;
    void Render(Runtime& runtime) override;

    // Runs once, inside the first touch, click or key press: browsers start sound only
    // from a gesture of the player's.
    std::function<void()> onFirstGesture;
    // A frame that is not presented is neither built nor drawn (a fast-forwarded
    // autoplay draws only the last of the frames it runs between two of the page's).
    void SetPresenting(bool presenting) { _presenting = presenting; }

    // The drawing buffer's size in pixels, and pixels per CSS pixel.
    glm::ivec2 drawableSize() const { return _drawable; }
    float pixelsPerCssPixel() const { return _cssScale; }
    GlRenderDevice& device() { return _device; }

private:
    struct Event {
        enum class Kind { Key, Down, Move, Up, FocusLost } kind;
        int pointer = 0;
        glm::vec2 position{0.0f};
        Key key = Key::Escape;
        bool down = false;
        bool repeat = false;
    };

    WebPlatform() = default;
    void Resize();
    void Gesture();
    glm::vec2 ToDrawable(long cssX, long cssY) const;
    int TouchPointer(long identifier, bool create);
    void LoseFocus();
    void PollPad(InputRouter& input);

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* e, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);

    std::string _canvas;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    GlRenderDevice _device;
    RenderFrame _frame;  // kept so the interface's buffers keep their capacity
    glm::ivec2 _drawable{0};
    float _cssScale = 1.0f;
    bool _presenting = true;
    bool _gestured = false;
    bool _mouseDown = false;
    std::vector<long> _touches;  // index + 1 is the pointer id; -1 marks a free slot
    std::vector<Event> _events;
    // The pad as last read: the browser's gamepads are polled, not evented.
    bool _padConnected = false;
    glm::vec2 _padStick{0.0f};
    bool _padButtons[4] = {false, false, false, false};
};

}  // namespace wg
