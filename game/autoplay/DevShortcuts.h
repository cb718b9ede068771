#pragma once

#include <string>
#include <string_view>

namespace wg {

class Runtime;

// What a developer (or an end-to-end test) asks of a battle under way, to see a moment
// of it without playing up to it: each goes the way play would.
namespace DevShortcuts {

// pause: the pause menu, as its button opens it. levelup: the hero picks up a gem that
// fills his bar. win: the wave is won (its banner, the pull of the gems, then the
// results). lose: the hero takes a blow no health survives (the lose screen comes
// as it would, a few seconds on). boss: the scene's boss comes now, as a boss wave's
// timer running out would bring it (its banner, its bar, the fight).
inline constexpr std::string_view kScreens[] = {"pause", "levelup", "win", "lose", "boss"};

// Does it now; false, with why, when the scene has no battle under way to do it in.
bool Open(Runtime& runtime, std::string_view screen, std::string* why);

}  // namespace DevShortcuts

}  // namespace wg
