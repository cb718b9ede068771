#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wg {

// A pointer press and release injected into the window's event queue at a frame.
struct InjectedClick {
    float x = 0.0f;  // window coordinates
    float y = 0.0f;
    int frame = 1;
};

struct AppOptions {
    bool help = false;
    bool headless = false;       // no window: null renderer and audio
    bool demo = false;           // the toolkit demo scene
    int frames = 0;              // exit after this many frames; 0 runs until closed
    std::string screenshot;      // written after the last frame (or at exit), .png or .ppm
    int width = 540;
    int height = 960;
    std::vector<InjectedClick> clicks;
    bool mute = false;
    std::string dataDir;         // the player's data folder instead of the XDG one
    std::optional<uint64_t> seed;  // the match's random seed; a fresh one when absent
};

struct AppOptionsResult {
    AppOptions options;
    std::string error;  // empty when parsing succeeded
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

}  // namespace wg
