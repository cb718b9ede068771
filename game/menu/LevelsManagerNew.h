#pragma once

#include "engine/core/Component.h"

namespace wg {

class GameObject;
class Label;
class Slider;

// The two chapter cards of the level selection: each chapter's progress as a bar and a
// percentage, its name with the level the next match plays, and chapter 2 shown as
// unavailable until every level of chapter 1 is won. Redrawn each time it is shown.
class LevelsManagerNew : public Component {
public:
    Slider* charter1Slider = nullptr;
    Slider* charter2Slider = nullptr;
    Label* text1 = nullptr;  // "25%"
    Label* text2 = nullptr;
    Label* name1 = nullptr;  // "Charter 1-2\nHidden Forest"
    Label* name2 = nullptr;
    GameObject* textUnavail = nullptr;
    GameObject* picUnavail = nullptr;
    GameObject* butUnavail = nullptr;

    void Redraw();
    void OnEnabled() override { Redraw(); }
};

}  // namespace wg
