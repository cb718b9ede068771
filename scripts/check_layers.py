#!/usr/bin/env python3
"""Checks the includes of the code against its layers and the engine's modules.

The build already refuses an include of a layer a library may not see (each library has
an include root of its own); this check adds what one include root per library cannot
see: which engine module may include which, includes that climb out of their folder with
"..", SDL, GL and browser headers outside the platforms that talk to them, and the host's
math functions in simulation code (they round differently from machine to machine, so
a seed would replay differently; engine/core/StableMath has the ones to use). Each fault
is printed as <file>:<line>: <what is wrong>, and the exit status is 1 when there is one.

Usage: check_layers.py [source root]   (the folder above this script by default)
"""

import os
import re
import sys

# Engine module -> the other engine modules it may include. A module missing here is a
# fault of its own, so a new one is placed in the table on purpose.
ENGINE_MODULES = {
    "core": set(),
    "physics": {"core"},
    "render": {"core"},
    "ui": {"core", "render"},
    # The on-screen stick is a widget, and presses reach the interface before the scene.
    "input": {"core", "ui"},
    "audio": {"core"},
    "anim": {"core"},
    "particles": {"core", "render"},
    "storage": {"core"},
}

# Layer folder -> the folders its files may include.
LAYERS = {
    "engine": {"engine"},
    "game": {"engine", "game"},
    "platform/headless": {"engine", "platform/headless"},
    # The GL device, shared by the platforms that draw with GL.
    "platform/gl": {"engine", "platform/gl"},
    "platform/sdl": {"engine", "platform/gl", "platform/sdl"},
    "platform/web": {"engine", "platform/gl", "platform/web"},
    "app": {"engine", "game", "platform/headless", "platform/gl", "platform/sdl", "platform/web", "app"},
}

# System headers -> the layers that may include them, and what the fault says.
SYSTEM_HEADERS = [
    (re.compile(r"^(SDL2?/|SDL[_.])"), {"platform/sdl", "app"}, "only platform/sdl talks to SDL"),
    (re.compile(r"^(GL/|GLES\d?/|epoxy/)"), {"platform/gl", "platform/sdl", "platform/web", "app"},
     "only the platforms talk to GL"),
    (re.compile(r"^(emscripten[/.]|AL/)"), {"platform/web", "app"}, "only platform/web talks to the browser"),
]

# Where the simulation runs: the same seed must step alike on every machine there.
SIMULATION = ("engine/core/", "engine/physics/", "engine/anim/", "engine/render/VirtualCamera.", "game/")
# Sounds, pictures, the menus and the interface's own motion are not stepped by the seed.
NOT_SIMULATION = ("game/audio/", "game/ui/", "game/menu/", "engine/core/StableMath.")
HOST_MATH = re.compile(r"\b(std::(?:sin|cos|tan|asin|acos|atan|atan2|exp|exp2|expm1|log|log2|log10|log1p|pow|"
                       r"sinh|cosh|tanh|cbrt|hypot)|glm::(?:sin|cos|tan|asin|acos|atan|exp|log|pow|angleAxis|"
                       r"slerp|rotate|eulerAngles|angle|yaw|pitch|roll))\s*\(")
STABLE = {"std::sin": "Sin", "std::cos": "Cos", "std::asin": "Asin", "std::acos": "Acos", "std::atan2": "Atan2",
          "std::exp": "Exp", "glm::angleAxis": "AngleAxis", "glm::slerp": "Slerp"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def layer_of(path):
    """The layer folder a project path (engine/..., app/..., platform/sdl/...) belongs to."""
    for layer in sorted(LAYERS, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def check_math(line, where, faults):
    code = line.split("//", 1)[0]
    for match in HOST_MATH.finditer(code):
        name = match.group(1)
        if name in STABLE:
            faults.append(where + "%s rounds differently from machine to machine; use stable::%s "
                          "(engine/core/StableMath.h)" % (name, STABLE[name]))
        else:
            faults.append(where + "%s rounds differently from machine to machine and has no stable "
                          "version yet; add one to engine/core/StableMath.h" % name)


def check_file(root, relative, faults):
    layer = layer_of(relative)
    module = relative.split("/")[1] if layer == "engine" and relative.count("/") >= 2 else None
    if layer == "engine" and module not in ENGINE_MODULES:
        faults.append("%s:1: engine module '%s' is not in the module table of scripts/check_layers.py"
                      % (relative, module))
        return
    simulation = relative.startswith(SIMULATION) and not relative.startswith(NOT_SIMULATION)
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            where = "%s:%d: " % (relative, number)
            if simulation:
                check_math(line, where, faults)
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, target = match.group(1) == '"', match.group(2).strip()
            if not quoted:
                for pattern, layers, why in SYSTEM_HEADERS:
                    if pattern.match(target) and layer not in layers:
                        faults.append(where + "<%s>: %s" % (target, why))
                continue
            if ".." in target.split("/"):
                faults.append(where + '"%s" climbs out of its folder; include from the source root' % target)
                continue
            if "/" not in target:
                continue  # a neighbour in the same folder
            target_layer = layer_of(target)
            if target_layer is None:
                faults.append(where + '"%s" is in no layer' % target)
            elif target_layer not in LAYERS[layer]:
                faults.append(where + '%s may not include "%s" (it may include %s)'
                              % (layer, target, ", ".join(sorted(LAYERS[layer]))))
            elif layer == "engine":
                target_module = target.split("/")[1]
                if target_module != module and target_module not in ENGINE_MODULES[module]:
                    allowed = ", ".join(sorted(ENGINE_MODULES[module])) or "no other engine module"
                    faults.append(where + 'engine/%s may not include "%s" (it may include %s)'
                                  % (module, target, allowed))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    for top in ("engine", "game", "platform", "app"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    relative = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                    if layer_of(relative) is None:
                        faults.append("%s:1: in no layer" % relative)
                    else:
                        check_file(root, relative, faults)
    for fault in sorted(faults):
        print(fault)
    if faults:
        print("%d include fault(s); the layers are in docs/architecture.md" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
