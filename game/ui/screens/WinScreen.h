#pragma once

#include "game/ui/Screen.h"
#include "game/ui/screens/MatchStatsPanel.h"

namespace wg {

class Label;
class Slider;
class WinScreenFlow;

// The win screen over the frozen game: the chapter and level, the track of the
// level's waves, the match's statistics, the hero's health with the heal offer, the
// chest, and either the next-wave group or, when the level is done, the finish group.
class WinScreen : public Screen {
public:
    static constexpr int kHealPrice = 10;

    Label* caption = nullptr;  // "CHARTER 1.2"
    WinScreenFlow* track = nullptr;
    MatchStatsPanel stats;
    Slider* health = nullptr;
    GameObject* healOffer = nullptr;  // the heal offer, up until it is used
    Button* healGems = nullptr;
    GameObject* healed = nullptr;  // its used state
    Button* chest = nullptr;
    GameObject* nextWaveObj = nullptr;
    Button* nextWaveButton = nullptr;
    GameObject* finWaveObj = nullptr;  // the level is finished
    Button* finishButton = nullptr;    // on to the level-finished screen

    WinScreen() {
        timeScale = 0.0f;
        inputGrace = kResultGrace;
    }

    static WinScreen* Build(GameObject& parent, ScreenStack& stack);

    // On to the next wave, or, with the finish group up, to the level-finished screen.
    ScreenAction DefaultAction() override;
    float showingSeconds() const override;
};

}  // namespace wg
