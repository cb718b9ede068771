#pragma once

// The GL entry points the renderer uses: desktop GL 3.3 and GLES 3 through libepoxy on
// desktops, WebGL 2 (GLES 3.0) from the browser's own headers on the web.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
