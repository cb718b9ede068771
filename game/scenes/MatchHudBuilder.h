#pragma once

namespace wg {

class GameObject;
class UIManager;

// Builds the match screen's widgets and wires them into the UIManager: the
// in-play group (timer, enemies left, banners, counters, progress bar, wave
// markers, pause button) and the win, lose and pause screens under `canvas`,
// over what it already holds; the tutorial panels on a canvas of their own.
// Every screen opens on the canvas's screen stack.
class MatchHudBuilder {
public:
    static void Build(GameObject& canvas, UIManager& ui);
};

}  // namespace wg
