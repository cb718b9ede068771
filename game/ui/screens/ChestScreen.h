#pragma once

#include "engine/core/Routine.h"
#include "game/ui/Screen.h"

namespace wg {

class Label;

// The chest group: the chest of the match opens and shows what it holds, the coins
// and then the gems collected so far (they are in the profile already). Collecting
// goes back to the result screen it was opened from.
class ChestScreen : public Screen {
public:
    static constexpr float kOpenPause = 0.4f;  // real seconds before each card turns up

    GameObject* chest = nullptr;
    GameObject* coinsCard = nullptr;
    GameObject* gemsCard = nullptr;
    Label* coins = nullptr;
    Label* gems = nullptr;
    Button* collect = nullptr;  // bound by the match screen

    ChestScreen() { timeScale = 0.0f; }

    static ChestScreen* Build(GameObject& parent, ScreenStack& stack);
    // Opens on a chest holding this much.
    void ShowLoot(float coinCount, int gemCount);

    ScreenAction DefaultAction() override { return ScreenAction::Pressing(collect); }
    float showingSeconds() const override { return _revealing ? 2.0f * kOpenPause : 0.0f; }

private:
    Routine Reveal();
    bool _revealing = false;
};

}  // namespace wg
