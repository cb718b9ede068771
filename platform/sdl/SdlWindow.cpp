/*
 * Opens one SDL window with a GL context and hands out its sizes and buffer swap. Open works
 * through up to four setups by calling TryCreate, which leaves both handles set on success and
 * both null on failure, then makes the context current before it sets the swap interval and GL
 * state. The destructor releases the context, the window and the video subsystem in that order.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/gl/GlApi.h"

namespace wg {

SdlWindow::~SdlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::TryCreate(const WindowOptions& options, bool gles, int samples) {
    // Attributes stay set between attempts and must be in place before the window is created, as
    // its pixel format depends on them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window) return false;
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // The next attempt makes a new window, so this one must not be left in _window.
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    _gles = gles;
    return true;
}

bool SdlWindow::Open(const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // Phones rotate; let the window follow both orientations.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
    const char* wanted = SDL_getenv("WAVEGUARD_GL");
    const bool gles = options.preferGles || (wanted && SDL_strcmp(wanted, "es") == 0);
    // The first success ends the chain. With the defaults: desktop GL with 4 samples, desktop GL
    // without, then GLES with 4 and GLES without.
    const bool created = TryCreate(options, gles, options.multisamples) || TryCreate(options, gles, 0) ||
                         TryCreate(options, !gles, options.multisamples) || TryCreate(options, !gles, 0);
    if (!created) {
        if (error) *error = std::string("cannot create an OpenGL 3.3 or GLES 3 window: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // GLES 3.0 has no switch for this.
    if (options.multisamples > 0 && !_gles) glEnable(GL_MULTISAMPLE);
    return true;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

void SdlWindow::Size(int& width, int& height) const {
    SDL_GetWindowSize(_window, &width, &height);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(_window, &width, &height);
}

}  // namespace wg
