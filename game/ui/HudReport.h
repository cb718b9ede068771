#pragma once

#include <string>

namespace wg {

class Runtime;

// The interface of the last frame as the tests check it, in window pixels (origin top
// left, y down): the window's size and its safe-area insets, the screens open (bottom first, each with
// whether it dims what lies beneath), every shown HudWidget's rectangle, and every shown text with its
// colour, whether it has an outline and the screen it is on (none for the match's own interface),
// the damage numbers over the field among them while they are fully opaque.
namespace HudReport {

std::string Json(Runtime& runtime);

}  // namespace HudReport

}  // namespace wg
