#pragma once

#include "engine/core/Component.h"

namespace wg {

class GameObject;
class Label;
class Slider;

// The level view of chapter 1, on the menu's object: the chapter's map as far as it is
// won, the row of level buttons with the chosen level's lit, and the chosen level's
// label. The menu redraws it after every change of the chosen level.
class LevelsManager : public Component {
public:
    Slider* charter1Slider = nullptr;
    Slider* charter2Slider = nullptr;
    // Its children: the map for each unlocked value (0 to 4), then, last, the row of
    // level buttons, each with its highlight as child 0.
    GameObject* parent = nullptr;
    int _curLevel = 0;
    Label* _levelText = nullptr;

    // Shows the map of the unlocked level and the button row.
    void UpdateLevelView();
    // Lights the chosen level's button and writes its label.
    void ChooseLevel();

    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace wg
