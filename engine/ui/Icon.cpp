#include "engine/ui/Icon.h"

#include <array>

namespace wg {

namespace {
constexpr std::array<std::string_view, static_cast<std::size_t>(Icon::Count)> kNames{
    "none",  "coin",      "gem",      "heart", "star", "starEmpty", "energy", "xp",    "pause",  "play",
    "soundOn", "soundOff", "home",    "check", "cross", "plus",     "arrowLeft", "arrowRight", "lock", "clock",
    "sword", "axe",       "bow",      "shield", "magic", "magnet",  "boot",   "potion", "burst", "skull",
    "chest", "trophy",    "hero",     "ring",  "circle",
};
}  // namespace

std::string_view IconName(Icon icon) {
    const auto i = static_cast<std::size_t>(icon);
    return i < kNames.size() ? kNames[i] : "none";
}

Icon IconFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Icon>(i);
    return Icon::None;
}

}  // namespace wg
