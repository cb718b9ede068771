#pragma once

#include <cstdint>
#include <string_view>

namespace wg {

// The built-in pictures, drawn in code into the interface atlas. Each has its own
// silhouette, so none depends on colour alone.
enum class Icon : std::uint8_t {
    None,
    Coin, Gem, Heart, Star, StarEmpty, Energy, Xp,
    Pause, Play, SoundOn, SoundOff, Home, Check, Cross, Plus, ArrowLeft, ArrowRight, Lock, Clock,
    Sword, Axe, Bow, Shield, Magic, Magnet, Boot, Potion, Burst, Skull, Chest, Trophy, Hero, Ring, Circle,
    Count
};

std::string_view IconName(Icon icon);
// Icon::None when the name is unknown.
Icon IconFromName(std::string_view name);

}  // namespace wg
