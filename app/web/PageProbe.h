#pragma once

#include <string>

namespace wg {

class Runtime;

// What the page can read of the running game, as one JSON object: the scene, the
// clocks, the hero, the buttons on screen, the screen on top with its own and, while
// the level-up choice is up, its three cards and what each offers. Rectangles are in CSS pixels of the
// canvas (x, y from its top left, width, height), where a tap lands on them. Tools
// and the browser test read it; the game never does.
namespace PageProbe {

std::string Describe(Runtime& runtime, float pixelsPerCssPixel);

}  // namespace PageProbe

}  // namespace wg
