#!/usr/bin/env python3
"""Checks the includes of the code against its layers and the engine's modules.

The build already refuses an include of a layer a library may not see (each library has
an include root of its own); this check adds what one include root per library cannot
see: which engine module may include which, includes that climb out of their folder with
"..", and SDL or GL headers outside platform/sdl. Each fault is printed as
<file>:<line>: <what is wrong>, and the exit status is 1 when there is one.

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
    "platform/sdl": {"engine", "platform/sdl"},
    "app": {"engine", "game", "platform/headless", "platform/sdl", "app"},
}

# System headers only the SDL platform (and the app that opens it) may include.
WINDOW_HEADERS = re.compile(r"^(SDL2?/|SDL[_.]|GL/|GLES\d?/|epoxy/)")
WINDOW_LAYERS = {"platform/sdl", "app"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def layer_of(path):
    """The layer folder a project path (engine/..., app/..., platform/sdl/...) belongs to."""
    for layer in sorted(LAYERS, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def check_file(root, relative, faults):
    layer = layer_of(relative)
    module = relative.split("/")[1] if layer == "engine" and relative.count("/") >= 2 else None
    if layer == "engine" and module not in ENGINE_MODULES:
        faults.append("%s:1: engine module '%s' is not in the module table of scripts/check_layers.py"
                      % (relative, module))
        return
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, target = match.group(1) == '"', match.group(2).strip()
            where = "%s:%d: " % (relative, number)
            if not quoted:
                if WINDOW_HEADERS.match(target) and layer not in WINDOW_LAYERS:
                    faults.append(where + "<%s>: only platform/sdl talks to the window and GL" % target)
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
