#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/ui/Screen.h"

namespace wg {

class Label;
class OrientationLayout;

// The menu's home: the game's name over the hero, and a card per chapter with its
// picture, its levels won as stars, the level the next match plays and a large start
// button that shows the match's energy cost. A locked chapter's card is covered by
// its lock and what opens it. The balances and the tabs around it belong to the menu,
// so the panel takes presses only on its own widgets.
class MainPanel : public Screen {
public:
    // How a chapter's card looks.
    struct Chapter {
        std::string name;  // "FOREST"
        Icon picture;
        glm::vec4 color{1.0f};
        int levels = 1;
    };
    struct Card {
        GameObject* root = nullptr;
        Button* start = nullptr;
        Label* level = nullptr;  // "LEVEL 2"
        Button* previous = nullptr;
        Button* next = nullptr;
        std::vector<Image*> stars;        // one per level, filled when won
        GameObject* lockCover = nullptr;  // the locked state (over the card, takes its presses)
        GameObject* lockIcon = nullptr;
    };

    std::vector<Card> cards;
    Button* settings = nullptr;
    Button* gift = nullptr;  // shown while a daily reward waits behind the tutorial
    GameObject* logo = nullptr;
    // The first return's pointer down at the upgrade shop's tab (hidden).
    GameObject* upgradePointer = nullptr;

    MainPanel() { trapsInput = false; }

    // `parent` is the menu's area between its top bar and its tabs.
    // `pointerX` is where the upgrade shop's tab lies, from the middle of the panel.
    static MainPanel* Build(GameObject& parent, ScreenStack& stack, const std::vector<Chapter>& chapters,
                            float pointerX);

    // The first chapter's start: what a player does here. It leaves the menu.
    ScreenAction DefaultAction() override;

    // Fills the first `won` stars of a card.
    static void ShowWon(Card& card, int won);
};

}  // namespace wg
