#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/core/Platform.h"
#include "engine/input/InputSystem.h"
#include "platform/gl/GlRenderDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace wg {

class Runtime;

// The desktop and phone platform: one SDL window with its GL device, the keyboard,
// mouse, touch and game controllers. Set it on a runtime and every frame polls its
// events into the runtime's input and draws the runtime's scene and interface.
class SdlPlatform : public Platform {
public:
    static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options, std::string* error);
    ~SdlPlatform() override;

    void PollEvents(Runtime& runtime) override;
    void Render(Runtime& runtime) override;
    bool QuitRequested() const override { return _quit; }

    // Saved right after the next frame is drawn (before it is shown); lastScreenshotError()
    // is empty when that worked.
    void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
    // While off, frames run but nothing is drawn (a run fast-forwarded to its moment).
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool screenshotPending() const { return !_screenshotPath.empty(); }
    const std::string& lastScreenshotError() const { return _screenshotError; }

    // A left-button press at window coordinates pushed into SDL's own queue, released
    // at the next poll, so it takes the same path as a real click.
    void InjectClick(const glm::vec2& windowPosition);
    // The same for a key: pressed now, released at the next poll.
    void InjectKey(Key key);
    // One finger's touch at window coordinates pushed into SDL's queue (down, a move, up),
    // handled as a real touch is. There is one injected finger.
    enum class Touch { Down, Move, Up };
    void InjectTouch(Touch phase, const glm::vec2& windowPosition);

    // Frames until the runtime asks to quit or maxFrames have run (0: no limit); each frame
    // is given the real time since the last one in whole tenths of a millisecond, the rest
    // carried to the next (so a replay stores each in a byte), clamped so a stall is not a leap.
    static void Run(Runtime& runtime, int maxFrames);

    SdlWindow& window() { return _window; }
    GlRenderDevice& device() { return _device; }

private:
    SdlPlatform() = default;
    void HandleEvent(Runtime& runtime, const SDL_Event& e);
    glm::vec2 ToDrawable(float windowX, float windowY) const;
    int TouchPointer(SDL_FingerID finger, bool create);

    SdlWindow _window;
    GlRenderDevice _device;
    SDL_GameController* _pad = nullptr;
    SDL_JoystickID _padId = -1;
    bool _quit = false;
    bool _mouseDown = false;
    std::vector<SDL_FingerID> _fingers;  // index + 1 is the pointer id
    std::vector<glm::vec2> _pendingReleases;
    std::vector<SDL_Scancode> _pendingKeyReleases;
    RenderFrame _frame;  // kept so the interface's buffers keep their capacity
    std::string _screenshotPath;
    bool _drawing = true;
    std::string _screenshotError;
};

}  // namespace wg
