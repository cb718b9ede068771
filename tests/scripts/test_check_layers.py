"""The include check of scripts/check_layers.py, on small source trees made for it.

Run by ctest as: python3 test_check_layers.py [ignored arguments]
"""

import os
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

# (file, line that it holds, the fault expected for that line or None)
CASES = [
    ("engine/core/Runtime.cpp", '#include "engine/core/Clock.h"', None),
    ("engine/core/Runtime.cpp", '#include "Clock.h"', None),
    ("engine/core/Runtime.cpp", '#include <vector>', None),
    ("engine/core/Step.cpp", '#include "engine/physics/PhysicsWorld.h"',
     'engine/core/Step.cpp:1: engine/core may not include "engine/physics/PhysicsWorld.h" '
     '(it may include no other engine module)'),
    ("engine/render/Scene.cpp", '#include "engine/ui/UiSystem.h"',
     'engine/render/Scene.cpp:1: engine/render may not include "engine/ui/UiSystem.h" (it may include core)'),
    ("engine/ui/Canvas.cpp", '#include "engine/render/RenderTypes.h"', None),
    ("engine/input/Stick.cpp", '#include "engine/ui/RectTransform.h"', None),
    ("engine/audio/Sound.cpp", '#include "platform/headless/Null.h"',
     'engine/audio/Sound.cpp:1: engine may not include "platform/headless/Null.h" (it may include engine)'),
    ("engine/audio/Mix.cpp", '#include "game/core/Ticker.h"',
     'engine/audio/Mix.cpp:1: engine may not include "game/core/Ticker.h" (it may include engine)'),
    ("engine/audio/Up.cpp", '#include "../../game/core/Ticker.h"',
     'engine/audio/Up.cpp:1: "../../game/core/Ticker.h" climbs out of its folder; include from the source root'),
    ("engine/audio/Out.cpp", '#include <SDL2/SDL.h>',
     'engine/audio/Out.cpp:1: <SDL2/SDL.h>: only platform/sdl talks to SDL'),
    ("engine/network/Socket.cpp", '#include "engine/core/Log.h"',
     "engine/network/Socket.cpp:1: engine module 'network' is not in the module table of scripts/check_layers.py"),
    ("game/match/Match.cpp", '#include "engine/core/Runtime.h"', None),
    ("game/match/Match.cpp", '#include "game/core/Ticker.h"', None),
    ("game/hero/Hero.cpp", '#include "platform/sdl/SdlWindow.h"',
     'game/hero/Hero.cpp:1: game may not include "platform/sdl/SdlWindow.h" (it may include engine, game)'),
    ("game/hero/Gl.cpp", '#include <GL/gl.h>',
     "game/hero/Gl.cpp:1: <GL/gl.h>: only the platforms talk to GL"),
    ("platform/headless/Null.cpp", '#include "platform/sdl/SdlWindow.h"',
     'platform/headless/Null.cpp:1: platform/headless may not include "platform/sdl/SdlWindow.h" '
     '(it may include engine, platform/headless)'),
    ("platform/sdl/SdlWindow.cpp", "#include <SDL.h>", None),
    ("platform/sdl/SdlGl.cpp", '#include "platform/gl/GlRenderDevice.h"', None),
    ("platform/gl/GlDevice.cpp", "#include <epoxy/gl.h>", None),
    ("platform/gl/GlWindow.cpp", "#include <SDL.h>",
     "platform/gl/GlWindow.cpp:1: <SDL.h>: only platform/sdl talks to SDL"),
    ("platform/gl/GlMenu.cpp", '#include "platform/sdl/SdlWindow.h"',
     'platform/gl/GlMenu.cpp:1: platform/gl may not include "platform/sdl/SdlWindow.h" '
     '(it may include engine, platform/gl)'),
    ("platform/web/WebPage.cpp", "#include <emscripten/html5.h>", None),
    ("platform/web/WebGl.cpp", "#include <GLES3/gl3.h>", None),
    ("platform/web/WebSdl.cpp", '#include "platform/sdl/SdlWindow.h"',
     'platform/web/WebSdl.cpp:1: platform/web may not include "platform/sdl/SdlWindow.h" '
     '(it may include engine, platform/gl, platform/web)'),
    ("platform/sdl/SdlPage.cpp", "#include <emscripten.h>",
     "platform/sdl/SdlPage.cpp:1: <emscripten.h>: only platform/web talks to the browser"),
    ("game/ui/Sound.cpp", "#include <AL/al.h>", "game/ui/Sound.cpp:1: <AL/al.h>: only platform/web talks to the browser"),
    # The host's math in simulation code; sounds, pictures and comments may use it.
    ("game/hero/Turn.cpp", "    float a = std::atan2(y, x);",
     "game/hero/Turn.cpp:1: std::atan2 rounds differently from machine to machine; use stable::Atan2 "
     "(engine/core/StableMath.h)"),
    ("engine/anim/Sway.cpp", "    q = glm::angleAxis(a, up) * q;",
     "engine/anim/Sway.cpp:1: glm::angleAxis rounds differently from machine to machine; use stable::AngleAxis "
     "(engine/core/StableMath.h)"),
    ("engine/physics/Drag.cpp", "    v *= std::pow(k, dt);",
     "engine/physics/Drag.cpp:1: std::pow rounds differently from machine to machine and has no stable version "
     "yet; add one to engine/core/StableMath.h"),
    ("engine/core/Fine.cpp", "    float s = stable::Sin(a) + std::sqrt(b);  // not std::sin(a)", None),
    ("game/audio/sounds/Tone.cpp", "    out = std::sin(phase);", None),
    ("game/ui/icons/Wheel.cpp", "    p = {std::cos(a), std::sin(a)};", None),
    ("engine/render/Mesh.cpp", "    n = {std::cos(a), 0, std::sin(a)};", None),
    ("app/main.cpp", '#include "platform/sdl/SdlWindow.h"', None),
    ("app/main.cpp", '#include "tools/Helper.h"', 'app/main.cpp:2: "tools/Helper.h" is in no layer'),
]


def make_tree(root, cases):
    for path, line, _ in cases:
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "a") as f:
            f.write(line + "\n")


def run(root):
    done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
    return done.returncode, [line for line in done.stdout.splitlines() if ":" in line and "fault(s)" not in line]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, CASES)
        status, faults = run(root)
        expected = sorted(fault for _, _, fault in CASES if fault)
        if status != 1:
            failures.append("a tree with faults gave exit status %d" % status)
        for fault in expected:
            if fault not in faults:
                failures.append("missing: " + fault)
        for fault in faults:
            if fault not in expected:
                failures.append("unexpected: " + fault)

    with tempfile.TemporaryDirectory() as root:
        make_tree(root, [case for case in CASES if case[2] is None])
        status, faults = run(root)
        if status != 0 or faults:
            failures.append("a clean tree gave status %d and %s" % (status, faults))

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
