/*
 * Runs the runtime in a browser page, drawing through WebGL 2 on one canvas and taking input from
 * DOM callbacks and the gamepad. The callbacks come between frames with no runtime at hand, so
 * they append to _events; PollEvents later replays that queue in order and then samples the pad.
 * Render fits the canvas to its layout and draws, and the scale worked out in that fitting also
 * serves the pointer positions. Open registers the object's address with the browser, and the
 * destructor takes it back.
 */
#include "platform/web/WebPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiSystem.h"

namespace wg {

namespace {

// By the physical key, so WASD stays where it is on every keyboard layout.
bool MapKey(const char* code, Key& key) {
    struct Entry {
        const char* code;
        Key key;
    };
    static constexpr Entry kKeys[] = {
        {"KeyW", Key::W},         {"KeyA", Key::A},           {"KeyS", Key::S},
        {"KeyD", Key::D},         {"ArrowUp", Key::Up},       {"ArrowDown", Key::Down},
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"Escape", Key::Escape},
        {"Space", Key::Space},    {"Enter", Key::Enter},      {"NumpadEnter", Key::Enter},
    };
    for (const Entry& entry : kKeys)
        if (std::strcmp(code, entry.code) == 0) {
            key = entry.key;
            return true;
        }
    return false;
}

// The standard gamepad layout's buttons the game reads, in PadButton order.
constexpr int kPadButtonIndex[4] = {9, 0, 1, 8};  // Start, South (A), East (B), Back
// Runs in step with kPadButtonIndex and with _padButtons: entry 1 is the browser's button 0,
// passed on as South.
constexpr PadButton kPadButtons[4] = {PadButton::Start, PadButton::South, PadButton::East, PadButton::Back};

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::Open(const std::string& canvas, std::string* error) {
    std::unique_ptr<WebPlatform> p(new WebPlatform());
    p->_canvas = canvas;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // an opaque canvas: the page behind never shows through
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    p->_context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (p->_context <= 0) {
        if (error) *error = "this browser cannot draw WebGL 2 on " + canvas;
        return nullptr;
    }
    emscripten_webgl_make_context_current(p->_context);
    if (!p->_device.Init(true, error)) return nullptr;
    Log::Info(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    p->Resize();

    const char* target = p->_canvas.c_str();
    // The object lives on the heap, so this address stays valid when the unique_ptr is moved to
    // the caller. It is registered after the last failure return.
    void* self = p.get();
    // Touches and presses start on the canvas; a press held there may move and end anywhere.
    emscripten_set_touchstart_callback(target, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_touchmove_callback(target, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_touchend_callback(target, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_touchcancel_callback(target, self, EM_TRUE, &WebPlatform::OnTouch);
    emscripten_set_mousedown_callback(target, self, EM_TRUE, &WebPlatform::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnFocus);
    emscripten_set_visibilitychange_callback(self, EM_TRUE, &WebPlatform::OnVisibility);
    return p;
}

// The browser holds a raw pointer to this object, so each callback set in Open has to be cleared
// here; one added there needs its counterpart in this list.
WebPlatform::~WebPlatform() {
    const char* target = _canvas.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

void WebPlatform::Resize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(_canvas.c_str(), &cssWidth, &cssHeight);
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    // CSS pixels times the device ratio, rounded: a 360-wide canvas at ratio 3 gets 1080 pixels.
    const glm::ivec2 wanted(static_cast<int>(std::lround(cssWidth * ratio)),
                            static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears it, even to the same size, so this happens only on a real
    // change. A zero size leaves the last one in place.
    if (wanted != _drawable && wanted.x > 0 && wanted.y > 0) {
        emscripten_set_canvas_element_size(_canvas.c_str(), wanted.x, wanted.y);
        _drawable = wanted;
    }
    // Taken from the rounded drawable and not from the ratio: 540.4 at 1.5 rounds to 811, giving
    // about 1.5007. Width alone decides, and the same factor is used for y.
    _cssScale = cssWidth > 0.0 ? static_cast<float>(_drawable.x / cssWidth) : 1.0f;
}

// Called straight from the browser's callback and not through the queue, so that the hook runs
// inside the gesture, where browsers allow sound to start. The flag is set first, so the hook runs
// once even if it leads back here.
void WebPlatform::Gesture() {
    if (_gestured) return;
    _gestured = true;
    if (onFirstGesture) onFirstGesture();
}

glm::vec2 WebPlatform::ToDrawable(long cssX, long cssY) const {
    return glm::vec2(static_cast<float>(cssX), static_cast<float>(cssY)) * _cssScale;
}

// Pointer ids are slot index plus one, leaving 0 to the mouse. -1 marks a free slot, reused before
// the list grows: after touches 7 and 8 take ids 1 and 2 and 7 ends, touch 9 gets 1 while 8 keeps
// 2. An unknown touch without create gives -1.
int WebPlatform::TouchPointer(long identifier, bool create) {
    for (std::size_t i = 0; i < _touches.size(); ++i)
        if (_touches[i] == identifier) return static_cast<int>(i) + 1;
    if (!create) return -1;
    for (std::size_t i = 0; i < _touches.size(); ++i)
        if (_touches[i] == -1) {
            _touches[i] = identifier;
            return static_cast<int>(i) + 1;
        }
    _touches.push_back(identifier);
    return static_cast<int>(_touches.size());
}

// Moves and releases of presses forgotten here are ignored later; the queued FocusLost is all the
// input hears of their end. Blur and a hidden page may both come, queuing it twice.
void WebPlatform::LoseFocus() {
    _mouseDown = false;
    std::fill(_touches.begin(), _touches.end(), -1L);
    _events.push_back({Event::Kind::FocusLost});
}

EM_BOOL WebPlatform::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& p = *static_cast<WebPlatform*>(self);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) p.Gesture();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list holds the touches still on the screen as well; only the changed ones belong to
        // this event.
        if (!t.isChanged) continue;
        const glm::vec2 at = p.ToDrawable(t.targetX, t.targetY);
        const int id = p.TouchPointer(t.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
        if (id < 0) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            p._events.push_back({Event::Kind::Down, id, at});
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            p._events.push_back({Event::Kind::Move, id, at});
        } else {
            // A cancelled touch ends here like a lifted one.
            p._events.push_back({Event::Kind::Up, id, at});
            p._touches[static_cast<std::size_t>(id - 1)] = -1;
        }
    }
    // Handled: no scrolling, zooming, long-press menu or the mouse copies of the touch.
    return EM_TRUE;
}

EM_BOOL WebPlatform::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& p = *static_cast<WebPlatform*>(self);
    // Other buttons are left to the browser. Moves are exempt, since their button field does not
    // name a held button.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    // Positions against the canvas, also for a press that moves off it.
    double left = 0.0, top = 0.0;
    // Move and release are heard on the window, so the event's own target offsets would not be the
    // canvas's. clientX and the rectangle both count from the viewport's corner.
    EM_ASM(
        {
            const r = document.querySelector(UTF8ToString($0)).getBoundingClientRect();
            setValue($1, r.left, 'double');
            setValue($2, r.top, 'double');
        },
        p._canvas.c_str(), &left, &top);
    // With the canvas at left 100 and scale 2, clientX 150 gives 100, and 90, off the canvas,
    // gives -20.
    const glm::vec2 at =
        glm::vec2(static_cast<float>(e->clientX - left), static_cast<float>(e->clientY - top)) * p._cssScale;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        p.Gesture();
        p._mouseDown = true;
        p._events.push_back({Event::Kind::Down, 0, at});
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (!p._mouseDown) return EM_FALSE;
        p._events.push_back({Event::Kind::Move, 0, at});
    } else {
        if (!p._mouseDown) return EM_FALSE;
        p._mouseDown = false;
        p._events.push_back({Event::Kind::Up, 0, at});
    }
    return EM_TRUE;
}

EM_BOOL WebPlatform::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& p = *static_cast<WebPlatform*>(self);
    Key key;
    if (!MapKey(e->code, key)) return EM_FALSE;  // the browser's own keys keep working
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) p.Gesture();
    Event event{Event::Kind::Key};
    event.key = key;
    event.down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    event.repeat = e->repeat;
    p._events.push_back(event);
    // True keeps the browser from also acting on the key, such as scrolling on Space or the
    // arrows.
    return EM_TRUE;
}

EM_BOOL WebPlatform::OnFocus(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebPlatform*>(self)->LoseFocus();
    return EM_FALSE;
}

EM_BOOL WebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    // A phone switching to another app or tab hides the page.
    if (e->hidden) static_cast<WebPlatform*>(self)->LoseFocus();
    return EM_FALSE;
}

void WebPlatform::PollPad(InputRouter& input) {
    // The status calls below read the snapshot this takes, so it has to come first.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    EmscriptenGamepadEvent pad{};
    bool connected = false;
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count && !connected; ++i)
        connected = emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected;
    if (connected != _padConnected) {
        _padConnected = connected;
        input.PadConnected(connected);
        if (!connected) {
            _padStick = glm::vec2(0.0f);
            input.PadStick(_padStick);
            // Buttons are forgotten too, so one held when a pad returns is reported as a new
            // press.
            std::fill(std::begin(_padButtons), std::end(_padButtons), false);
        }
    }
    if (!connected) return;
    // The pad reports y down; the stick's y runs up.
    const glm::vec2 stick(pad.numAxes > 0 ? static_cast<float>(pad.axis[0]) : 0.0f,
                          pad.numAxes > 1 ? -static_cast<float>(pad.axis[1]) : 0.0f);
    // The browser gives states here and not events, so changes are found by comparing with what
    // was kept from the last poll.
    if (stick != _padStick) {
        _padStick = glm::clamp(stick, glm::vec2(-1.0f), glm::vec2(1.0f));
        input.PadStick(_padStick);
    }
    for (int b = 0; b < 4; ++b) {
        const int index = kPadButtonIndex[b];
        // A pad may have fewer buttons than the layout; the missing ones read as up.
        const bool down = index < pad.numButtons && pad.digitalButton[index];
        if (down != _padButtons[b]) {
            _padButtons[b] = down;
            input.PadButton(kPadButtons[b], down);
        }
    }
}

void WebPlatform::PollEvents(Runtime& runtime) {
    InputRouter input(runtime);
    for (const Event& e : _events) {
        switch (e.kind) {
            case Event::Kind::Key:
                input.Key(e.key, e.down, e.repeat);
                break;
            case Event::Kind::Down:
                input.PointerDown(e.pointer, e.position);
                break;
            case Event::Kind::Move:
                input.PointerMove(e.pointer, e.position);
                break;
            case Event::Kind::Up:
                input.PointerUp(e.pointer, e.position);
                break;
            case Event::Kind::FocusLost:
                input.FocusLost();
                break;
        }
    }
    _events.clear();
    PollPad(input);
}

void WebPlatform::Render(Runtime& runtime) {
    if (!_presenting) return;
    // Checked for each drawn frame, so a rotated screen or a changed zoom takes effect without a
    // resize callback.
    Resize();
    if (_drawable.x <= 0 || _drawable.y <= 0) return;  // the canvas is not laid out
    // The scene first: the interface is laid out for its size and projected with its camera.
    runtime.system<SceneRenderer>().BuildFrame(_drawable.x, _drawable.y, _frame);
    runtime.system<UiSystem>().AddToFrame(_frame);
    // No swap follows: the browser shows the canvas once control returns to it.
    _device.Draw(_frame);
}

}  // namespace wg
