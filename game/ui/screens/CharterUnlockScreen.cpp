/*
 * Builds the hidden panel that announces a newly opened chapter, and writes its words. Build
 * leaves the title and the text empty, so ShowCharter has to run before the screen is seen.
 * ShowCharter only sets the labels: opening the screen and binding the menu button are left to the
 * caller.
 */
#include "game/ui/screens/CharterUnlockScreen.h"

#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

CharterUnlockScreen* CharterUnlockScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root =
        Hidden(UiFactory::MakePanel(parent, "UnlockCharter", AnchoredBox({0.5f, 0.5f}, {900.0f, 900.0f})));
    auto* screen = Screen::Make<CharterUnlockScreen>(*root, stack);
    screen->title = Title(*root, 820.0f, "", UiStyle::kYellow);
    UiFactory::MakeImage(*root, "Lock", AnchoredBox({0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -200.0f}),
                         Picture::Named("lock"));
    screen->text = Text(*root, "Text", AnchoredBox({0.5f, 1.0f}, {780.0f, 200.0f}, {0.0f, -450.0f}), "",
                        UiStyle::kFontBody, TextAlign::UpperCenter);
    screen->backToMenu = ButtonOf(
        UiFactory::MakeButton(*root, "BackToMenu", AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}),
                              "MENU", UiStyle::kBlue, Icon::Named("home")));
    return screen;
}

std::string CharterUnlockScreen::TitleFor(int charter) {
    return "CHARTER " + std::to_string(charter) + " UNLOCKED!";
}

// For charter 2 the title reads "CHARTER 2 UNLOCKED!". A label that is null is skipped.
void CharterUnlockScreen::ShowCharter(int charter) {
    if (title) title->text = TitleFor(charter);
    if (text) text->text = "A new land awaits. Choose it in the menu.";
}

}  // namespace wg
