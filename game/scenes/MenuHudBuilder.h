#pragma once

#include <array>

namespace wg {

class Button;
class GameObject;
class Label;
class Slider;

// The menu's bars around its panels, on the menu's canvas: along the top the account
// level with its experience bar and the coin, gem and energy balances (with their "+"
// buttons), along the bottom the tabs of the four base panels.
namespace MenuHudBuilder {

inline constexpr float kTopBar = 160.0f;
inline constexpr float kTabBar = 190.0f;

struct Tab {
    Button* button = nullptr;
    GameObject* highlight = nullptr;  // shown while the tab's panel is up
};

struct Hud {
    Label* level = nullptr;
    Slider* xp = nullptr;
    Label* xpText = nullptr;
    Label* coins = nullptr;
    Label* gems = nullptr;
    Label* energy = nullptr;
    Button* addCoins = nullptr;
    Button* addEnergy = nullptr;
    // Heroes, upgrades, home, levels: left to right.
    std::array<Tab, 4> tabs{};
};

Hud Build(GameObject& canvas);

}  // namespace MenuHudBuilder

}  // namespace wg
