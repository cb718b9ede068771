#pragma once

#include <vector>

#include "game/ui/Screen.h"

namespace wg {

class LevelsManagerNew;
class Label;
class Slider;

// The menu's panel of the level selection, between the balances and the tabs: the two
// chapter cards with their progress (chapter 2 locked until chapter 1 is won), the map
// of chapter 1 with a node per level (won, next or locked; the chosen one ringed), the
// chosen level's name and a PLAY button. Upright the parts are stacked; in a wide
// window the map takes the right.
class LevelsPanel : public Screen {
public:
    Button* close = nullptr;  // bound by the menu to its home panel
    Button* play = nullptr;   // bound by the menu: chapter 1's match at the chosen level
    LevelsManagerNew* cards = nullptr;
    // For LevelsManager: the map's states (one per unlocked value, 0 to 4) and, as the
    // last child, the row of level buttons; the chosen level's label.
    GameObject* map = nullptr;
    std::vector<Button*> levels;  // the row's buttons, level 1 first
    Label* levelText = nullptr;

    static constexpr int kLevels = 4;

    LevelsPanel() { trapsInput = false; }

    // `parent` is the menu's area between its top bar and its tabs.
    static LevelsPanel* Build(GameObject& parent, ScreenStack& stack);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(close); }
};

}  // namespace wg
