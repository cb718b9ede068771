#pragma once

#include <string>

#include <SDL.h>

namespace wg {

struct WindowOptions {
    std::string title = "Waveguard";
    int width = 540;  // logical size; the drawable may be larger on high-DPI screens
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    int multisamples = 4;
    // Try GLES 3 before desktop GL (what phones have); also set by WAVEGUARD_GL=es.
    bool preferGles = false;
};

// The SDL window with its GL context: desktop GL 3.3 core first, GLES 3.0 when the
// system offers only that.
class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    bool Open(const WindowOptions& options, std::string* error);
    void Swap();

    SDL_Window* Handle() const { return _window; }
    bool IsGles() const { return _gles; }
    // Window size in screen coordinates (what mouse events use) and in pixels.
    void Size(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;

private:
    bool TryCreate(const WindowOptions& options, bool gles, int samples);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _gles = false;
};

}  // namespace wg
