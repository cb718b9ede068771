/*
 * Turns SDL's event queue into calls on the runtime's input router and draws the runtime's scene
 * and interface into one window. PollEvents drains the queue through HandleEvent, which maps keys,
 * mouse, fingers and one pad to the router's keys, pointer numbers and drawable pixels. Injected
 * clicks, keys and touches enter by the same queue, with the click and key releases held back
 * until a poll has handled the presses. Render builds, draws, optionally captures and then swaps a
 * frame, while Run only measures time and hands it to the runtime.
 */
#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiSystem.h"

namespace wg {

namespace {

// The keys the game reads, and the scancodes that give them.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},   {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
};

// Leaves key untouched when the scancode is not in the table, so callers must test the result
// before reading it.
bool MapKey(SDL_Scancode code, Key& key) {
    for (const auto& [scancode, k] : kKeys)
        if (scancode == code) {
            key = k;
            return true;
        }
    return false;
}

PadButton MapPadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        default:
            return PadButton::Other;
    }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is about -1.00003, which the max
// brings back to -1.
float AxisValue(Sint16 v) {
    return std::max(-1.0f, static_cast<float>(v) / 32767.0f);
}

}  // namespace

// The window must come first, since the device needs its GL context and its choice of GLES or
// desktop GL. A null return destroys the half-built platform and with it whatever was opened;
// missing controller support only costs a warning.
std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options, std::string* error) {
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    if (!p->_window.Open(options, error)) return nullptr;
    if (!p->_device.Init(p->_window.IsGles(), error)) return nullptr;
    Log::Info(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Touches arrive as finger events; the mouse copies SDL makes of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("no game controllers: ") + SDL_GetError());
    return p;
}

// The pad is closed before its subsystem stops. The members go after this body in reverse order of
// declaration, so _device is destroyed while the window and its context still exist.
SdlPlatform::~SdlPlatform() {
    if (_pad) SDL_GameControllerClose(_pad);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Scales window coordinates to pixels: in a 540-wide window with a 1080-wide drawable, x = 100
// becomes 200. The max keeps a zero-sized window from dividing by zero.
glm::vec2 SdlPlatform::ToDrawable(float windowX, float windowY) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    _window.Size(ww, wh);
    _window.DrawableSize(dw, dh);
    return {windowX * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)),
            windowY * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1))};
}

// Gives a finger its pointer id, slot index plus one, as 0 belongs to the mouse. A slot holding -1
// is free and is reused before the list grows: with fingers A and B on 1 and 2, lifting A lets the
// next finger take 1 while B keeps 2. Without create, an unknown finger gives -1.
int SdlPlatform::TouchPointer(SDL_FingerID finger, bool create) {
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == finger) return static_cast<int>(i) + 1;
    if (!create) return -1;
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == -1) {
            _fingers[i] = finger;
            return static_cast<int>(i) + 1;
        }
    _fingers.push_back(finger);
    return static_cast<int>(_fingers.size());
}

// The press goes through HandleEvent at the next poll, with its which field left at 0 so the
// touch-mouse filter lets it pass. The position is kept for the release, which PollEvents sends.
void SdlPlatform::InjectClick(const glm::vec2& windowPosition) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(_window.Handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(windowPosition.x);
    e.button.y = static_cast<Sint32>(windowPosition.y);
    SDL_PushEvent(&e);
    _pendingReleases.push_back(windowPosition);
}

void SdlPlatform::InjectTouch(Touch phase, const glm::vec2& windowPosition) {
    int w = 1, h = 1;
    _window.Size(w, h);
    SDL_Event e{};
    e.type = phase == Touch::Down ? SDL_FINGERDOWN : phase == Touch::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window, so x = 270 in a 540-wide window is
    // sent as 0.5.
    e.tfinger.x = windowPosition.x / static_cast<float>(std::max(w, 1));
    e.tfinger.y = windowPosition.y / static_cast<float>(std::max(h, 1));
    e.tfinger.pressure = phase == Touch::Up ? 0.0f : 1.0f;
    e.tfinger.windowID = SDL_GetWindowID(_window.Handle());
    SDL_PushEvent(&e);
}

// The first scancode listed for the key is used, so Enter is sent as Return and not as the
// keypad's. A key missing from the table sends nothing.
void SdlPlatform::InjectKey(Key key) {
    for (const auto& [scancode, k] : kKeys) {
        if (k != key) continue;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(_window.Handle());
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&e);
        _pendingKeyReleases.push_back(scancode);
        return;
    }
}

void SdlPlatform::PollEvents(Runtime& runtime) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(runtime, e);
    for (SDL_Scancode scancode : _pendingKeyReleases) {
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.windowID = SDL_GetWindowID(_window.Handle());
        up.key.state = SDL_RELEASED;
        up.key.keysym.scancode = scancode;
        up.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&up);
    }
    _pendingKeyReleases.clear();
    // Releases of injected clicks go out after their presses were handled, so a press
    // and its release never land in the same poll.
    for (const glm::vec2& p : _pendingReleases) {
        SDL_Event up{};
        up.type = SDL_MOUSEBUTTONUP;
        up.button.windowID = SDL_GetWindowID(_window.Handle());
        up.button.button = SDL_BUTTON_LEFT;
        up.button.state = SDL_RELEASED;
        up.button.x = static_cast<Sint32>(p.x);
        up.button.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&up);
    }
    _pendingReleases.clear();
}

void SdlPlatform::HandleEvent(Runtime& runtime, const SDL_Event& e) {
    InputRouter input(runtime);
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Forgetting the held button and fingers here means their later moves and releases
                // are dropped; a new press is needed to start again.
                _mouseDown = false;
                std::fill(_fingers.begin(), _fingers.end(), SDL_FingerID(-1));
                input.FocusLost();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:  // a phone switching to another app
            _mouseDown = false;
            std::fill(_fingers.begin(), _fingers.end(), SDL_FingerID(-1));
            input.FocusLost();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (MapKey(e.key.keysym.scancode, key)) input.Key(key, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = true;
            input.PointerDown(0, ToDrawable(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            input.PointerMove(0, ToDrawable(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown)
                break;
            _mouseDown = false;
            input.PointerUp(0, ToDrawable(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 1, dh = 1;
            _window.DrawableSize(dw, dh);
            const glm::vec2 p(e.tfinger.x * static_cast<float>(dw), e.tfinger.y * static_cast<float>(dh));
            // Only a finger going down may claim a slot; a move or lift of a finger forgotten at a
            // focus loss gets -1 and is skipped.
            const int id = TouchPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                input.PointerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                input.PointerMove(id, p);
            } else {
                input.PointerUp(id, p);
                _fingers[static_cast<std::size_t>(id - 1)] = -1;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!_pad) {
                // For an added device, which is a device index, while the later events carry the
                // instance id, so that id is looked up and kept for comparing. Further pads are
                // ignored while one is open.
                _pad = SDL_GameControllerOpen(e.cdevice.which);
                if (_pad) {
                    _padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_pad));
                    input.PadConnected(true);
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (_pad && e.cdevice.which == _padId) {
                SDL_GameControllerClose(_pad);
                _pad = nullptr;
                _padId = -1;
                input.PadConnected(false);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // An event carries one axis, but the stick is passed on as a pair, so both are read
            // afresh from the pad.
            if (_pad && e.caxis.which == _padId &&
                (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
                // The pad reports y down; the stick's y runs up.
                input.PadStick({AxisValue(SDL_GameControllerGetAxis(_pad, SDL_CONTROLLER_AXIS_LEFTX)),
                                -AxisValue(SDL_GameControllerGetAxis(_pad, SDL_CONTROLLER_AXIS_LEFTY))});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (_pad && e.cbutton.which == _padId)
                input.PadButton(MapPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void SdlPlatform::Render(Runtime& runtime) {
    // A requested screenshot stays pending while drawing is off or the window has no pixels.
    if (!_drawing) return;
    int w = 0, h = 0;
    _window.DrawableSize(w, h);
    if (w <= 0 || h <= 0) return;  // minimised
    // The scene first: the interface is laid out for its size and projected with its camera.
    runtime.system<SceneRenderer>().BuildFrame(w, h, _frame);
    runtime.system<UiSystem>().AddToFrame(_frame);
    _device.Draw(_frame);
    // Read before the swap, as the back buffer's content is undefined after it. The path is
    // cleared on failure too, so a request is tried once and the error text tells the outcome.
    if (!_screenshotPath.empty()) {
        Bitmap image;
        _screenshotError.clear();
        if (!_device.ReadPixels(image))
            _screenshotError = "cannot read the frame back";
        else
            image.Save(_screenshotPath, &_screenshotError);
        _screenshotPath.clear();
    }
    _window.Swap();
}

void SdlPlatform::Run(Runtime& runtime, int maxFrames) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double owed = 0.0;  // real time not yet given to a frame, under a tenth of a millisecond
    for (int frame = 0; (maxFrames <= 0 || frame < maxFrames) && !runtime.quitRequested(); ++frame) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The clamp acts on the measured time alone, and what it cuts off is not owed: a 3-second
        // stall gives 0.1 and the rest is dropped, because last moves on regardless.
        const double seconds = std::clamp(static_cast<double>(now - last) / frequency, 0.001, 0.1) + owed;
        last = now;
        // With 16.68 ms and nothing owed, 166.8 tenths become 166: the frame gets 0.0166 s and
        // 0.00008 s is owed to the next.
        const double tenths = std::floor(seconds * 1e4);
        owed = seconds - tenths / 1e4;
        runtime.Frame(static_cast<float>(tenths / 1e4));
    }
}

}  // namespace wg
