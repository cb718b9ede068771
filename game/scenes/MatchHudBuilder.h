#pragma once

namespace wg {

class GameObject;
class UIManager;

// Builds the match screen's objects under a canvas and wires them into the
// UIManager: the in-play group (timer, enemies left, banners, counters,
// progress bar, wave markers) and the screens around play.
class MatchHudBuilder {
public:
    static void Build(GameObject& canvas, UIManager& ui);
};

}  // namespace wg
