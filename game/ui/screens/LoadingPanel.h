#pragma once

#include "game/ui/Screen.h"

namespace wg {

class Label;
class Slider;

// Covers the menu while a battle loads: the chapter's name and a bar that fills. It
// takes every press, so nothing under it starts a second match.
class LoadingPanel : public Screen {
public:
    Label* chapter = nullptr;
    Slider* battleLoadingSlider = nullptr;

    static LoadingPanel* Build(GameObject& parent, ScreenStack& stack);

    void OnEnabled() override;
    void OnFrame() override;
};

}  // namespace wg
