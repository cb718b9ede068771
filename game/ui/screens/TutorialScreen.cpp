#include "game/ui/screens/TutorialScreen.h"

#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;

TutorialScreen* TutorialScreen::Build(GameObject& parent, ScreenStack& stack, const std::string& name,
                                      const std::string& text, bool withButton) {
    // A panel without a button of its own is shorter and sits higher, clear of the
    // lower corners where the control it teaches lies.
    const RectAnchoring box = withButton ? AnchoredBox({0.5f, 0.5f}, {900.0f, 520.0f}, {0.0f, -300.0f})
                                         : AnchoredBox({0.5f, 0.5f}, {900.0f, 340.0f}, {0.0f, -120.0f});
    GameObject* root = UiFactory::MakePanel(parent, name, box);
    auto* screen = Screen::Make<TutorialScreen>(*root, stack);
    Label* body = Text(*root, "Text", AnchoredBox({0.5f, 1.0f}, {820.0f, 300.0f}, {0.0f, -40.0f}), text);
    body->autoShrink = true;
    if (withButton) {
        screen->ok = ButtonOf(UiFactory::MakeButton(
            *root, "Ok", AnchoredBox({0.5f, 0.0f}, {360.0f, 120.0f}, {0.0f, 50.0f}), "OK"));
        screen->ok->onClick.AddListener(*screen, [screen] { screen->Close(); });
    } else {
        // What closes it lies outside it (the skill button): the panel freezes the game
        // but leaves that control, and the keys that press it, to the player.
        screen->trapsInput = false;
        root->GetComponent<Image>()->raycastTarget = false;
    }
    Hidden(root);
    return screen;
}

ScreenAction TutorialScreen::DefaultAction() {
    if (ok) return ScreenAction::Pressing(ok);
    ScreenAction dismiss;
    // Using what it teaches closes it; when that cannot answer now, the panel still goes.
    dismiss.press = [this, use = ScreenAction::Pressing(dismissedBy)] {
        if (use) use.press();
        Close();
    };
    return dismiss;
}

}  // namespace wg
