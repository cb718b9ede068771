/*
 * Builds the menu's settings card and runs the two-press guard on its erase button. The screen
 * wipes nothing itself: the second press raises the erased event, and the work is left to its
 * listeners. The sound switch gets its look here but no listener. The armed flag and the erase
 * caption change together, and enabling the screen resets both.
 */
#include "game/ui/screens/SettingsScreen.h"

#include "engine/core/Transform.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg {

using namespace ScreenWidgets;
using namespace MenuWidgets;

namespace {

constexpr const char* kErase = "ERASE PROGRESS";
constexpr const char* kEraseAgain = "TAP AGAIN TO ERASE";

}  // namespace

SettingsScreen* SettingsScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = Overlay(parent, "SettingsScreen");
    auto* screen = Screen::Make<SettingsScreen>(*root, stack);
    GameObject* card = Card(*root, {820.0f, 820.0f});
    Title(*card, 720.0f, "SETTINGS");

    GameObject* row = UiFactory::MakePanel(
        *card, "SoundRow", AnchoredBox({0.5f, 1.0f}, {700.0f, 150.0f}, {0.0f, -210.0f}), kCardDeep, 36.0f);
    row->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    Strong(Text(*row, "Label", AnchoredBox({0.0f, 0.5f}, {380.0f, 100.0f}, {50.0f, 0.0f}), "SOUND", 56.0f,
                TextAlign::MiddleLeft));
    screen->sound = ButtonOf(UiFactory::MakeButton(
        *row, "Switch", AnchoredBox({1.0f, 0.5f}, {200.0f, 110.0f}, {-24.0f, 0.0f}), "", UiStyle::kGreen));
    // Off has to be made before On, because soundMark is read by child index, 0 for off and 1 for
    // on.
    GameObject* mark = UiFactory::MakeRect(screen->sound->gameObject(), "Mark", FillParent());
    UiFactory::MakeImage(*mark, "Off", AnchoredBox({0.5f, 0.5f}, {90.0f, 90.0f}), Picture::Named("soundOff"));
    UiFactory::MakeImage(*mark, "On", AnchoredBox({0.5f, 0.5f}, {90.0f, 90.0f}), Picture::Named("soundOn"));
    screen->soundMark = &mark->transform();

    screen->erase = ButtonOf(UiFactory::MakeButton(
        *card, "Erase", AnchoredBox({0.5f, 0.0f}, {640.0f, 140.0f}, {0.0f, 250.0f}), kErase, UiStyle::kRed));
    // Kept because the caption changes with the armed state. The chain has no null check, so it
    // relies on the button having a child named "Label".
    screen->eraseText = screen->erase->gameObject().FindChild("Label")->GetComponent<Label>();
    Text(*card, "Warning", AnchoredBox({0.5f, 0.0f}, {700.0f, 90.0f}, {0.0f, 150.0f}),
         "Coins, gems, heroes, upgrades and levels: all of it, for good.", 32.0f, TextAlign::UpperCenter,
         kMuted);
    screen->erase->onClick.AddListener(*screen, [screen] { screen->PressErase(); });
    screen->close = ButtonOf(UiFactory::MakeButton(
        *card, "Done", AnchoredBox({0.5f, 0.0f}, {420.0f, 120.0f}, {0.0f, 36.0f}), "DONE", UiStyle::kBlue));
    screen->close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    return screen;
}

// A press made before the screen was closed must not count later: press once, close, reopen, and
// the next press only arms the button again.
void SettingsScreen::OnEnabled() {
    Screen::OnEnabled();
    _armed = false;
    if (eraseText) eraseText->SetText(kErase);
}

// The first press arms and returns; the second falls through to the event. Disarming comes before
// Invoke, so listeners already see eraseArmed() as false, and a third press would start over.
void SettingsScreen::PressErase() {
    if (!_armed) {
        _armed = true;
        if (eraseText) eraseText->SetText(kEraseAgain);
        return;
    }
    _armed = false;
    if (eraseText) eraseText->SetText(kErase);
    erased.Invoke();
}

}  // namespace wg
