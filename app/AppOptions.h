#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoPilot.h"

namespace wg {

class GameContent;

// A pointer press and release injected into the window's event queue at a frame, or,
// with a screen named, once the autopilot has that screen up and ready to answer.
struct InjectedClick {
    float x = 0.0f;  // window coordinates
    float y = 0.0f;
    int frame = 1;
    std::string screen;  // a screen's name ("LoseScreen"); then `frame` is not used
};

// A key press and release injected into the window's event queue at a frame.
struct InjectedKey {
    Key key = Key::Space;
    int frame = 1;
};

// A screen a developer opens at a moment of a battle (--open NAME@SECONDS).
struct ScreenToOpen {
    std::string name;  // one of the names DevShortcuts::kScreens lists
    float at = 0.0f;   // seconds of the run (frames of 1/60 s)
};

// The screen's insets a notch or rounded corners take, in window pixels.
struct SafeInsets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// A finger on the window: down at `from` on frame `first`, sliding evenly to reach `to`
// on frame `last`, lifted on the frame after.
struct InjectedDrag {
    float fromX = 0.0f;  // window coordinates
    float fromY = 0.0f;
    float toX = 0.0f;
    float toY = 0.0f;
    int first = 1;
    int last = 31;
};

struct AppOptions {
    bool help = false;
    bool headless = false;   // no window: null renderer and audio
    bool demo = false;       // the toolkit demo scene
    int frames = 0;          // exit after this many frames; 0 runs until closed
    std::string screenshot;  // written after the last frame (or at exit), .png or .ppm
    int width = 540;
    int height = 960;
    std::vector<InjectedClick> clicks;
    std::vector<InjectedKey> keys;
    bool mute = false;
    std::string dataDir;           // the player's data folder instead of the XDG one
    std::optional<uint64_t> seed;  // the match's random seed; a fresh one when absent
    bool autoplay = false;         // the autopilot plays the match (always so with --headless)
    float maxSeconds = 0.0f;       // autoplay stops after this much game time; 0 for no limit
    int chapter = 1;               // 1 the first chapter's battle, 2 the second's
    int level = 0;                 // 1-based level to play; 0 the profile's chosen level
    bool battle = false;           // --chapter or --level: straight into that battle, no menu
    int matches = 0;               // autoplay from the menu: rest there after this many; 0 plays on
    int screenshotEvery = 0;       // also write FILE-NNNNNN.ext every N frames
    bool log = false;              // the game's diagnostic log on standard error, not in its file
    std::string weapons;  // a developer's battle: "id[:level],..." owned from the start, nothing else offered
    float fastForward = 0.0f;  // the run's first seconds are played without being drawn
    std::vector<ScreenToOpen> open;
    std::string hudRects;  // the last frame's interface rectangles go here, as JSON
    SafeInsets safeArea;
    AutoPilot::Offers revive = AutoPilot::Offers::Decline;  // what the autopilot does with a revive offer
    std::string shots;  // with --autoplay in a window: a picture of each screen the autopilot answers
    std::vector<InjectedDrag> drags;
    std::string replay;  // a recorded match to play back instead of playing
};

struct AppOptionsResult {
    AppOptions options;
    std::string error;  // empty when parsing succeeded
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
// What the content decides: the chapter must have a battle scene and the
// level must be one of its levels. Empty when the options fit, else the
// message, in the form of the parser's.
std::string CheckAppOptionsAgainst(const AppOptions& options, const GameContent& content);
std::string AppUsage();
// "shot.png", 120 -> "shot-000120.png": the name of one of the --screenshot-every pictures.
std::string NumberedShot(const std::string& file, int frame);

}  // namespace wg
