/*
 * Builds the new-weapon panel once, hidden and without a weapon, and later fills it from a
 * weapon's display record. Build creates the widgets and keeps pointers to the ones that change,
 * so it has to come before ShowWeapon, which writes into them.
 */
#include "game/ui/screens/WeaponUnlockScreen.h"

#include "game/ui/screens/ScreenWidgets.h"
#include "game/weapons/WeaponInfo.h"

namespace wg {

using namespace ScreenWidgets;

WeaponUnlockScreen* WeaponUnlockScreen::Build(GameObject& parent, ScreenStack& stack) {
    GameObject* root = Hidden(
        UiFactory::MakePanel(parent, "UnlockWeaponScreen", AnchoredBox({0.5f, 0.5f}, {900.0f, 1100.0f})));
    auto* screen = Screen::Make<WeaponUnlockScreen>(*root, stack);
    Title(*root, 820.0f, "NEW WEAPON!", UiStyle::kYellow);
    // The picture below is 60 units smaller than this frame and starts 30 lower, which leaves an
    // even border of 30.
    UiFactory::MakePanel(*root, "Frame", AnchoredBox({0.5f, 1.0f}, {340.0f, 340.0f}, {0.0f, -200.0f}),
                         UiStyle::kPanelLight);
    screen->image =
        UiFactory::MakeImage(*root, "Image", AnchoredBox({0.5f, 1.0f}, {280.0f, 280.0f}, {0.0f, -230.0f}),
                             Picture{})
            ->GetComponent<Image>();
    screen->name = Text(*root, "Name", AnchoredBox({0.5f, 1.0f}, {820.0f, 100.0f}, {0.0f, -560.0f}), "",
                        UiStyle::kFontTitle, TextAlign::MiddleCenter, UiStyle::kText);
    screen->descr = Text(*root, "Descr", AnchoredBox({0.5f, 1.0f}, {780.0f, 220.0f}, {0.0f, -670.0f}), "",
                         UiStyle::kFontBody, TextAlign::UpperCenter);
    // The box is fixed at 780 by 220 while the text differs from weapon to weapon.
    screen->descr->autoShrink = true;
    // This is also the button that DefaultAction presses.
    screen->goOn = ButtonOf(UiFactory::MakeButton(*root, "BackToMenu",
                                                  AnchoredBox({0.5f, 0.0f}, {560.0f, 150.0f}, {0.0f, 60.0f}),
                                                  "CONTINUE", UiStyle::kGreen, Icon::Named("play")));
    return screen;
}

// Can be called again for another weapon, as each call overwrites all three widgets. The name is
// shown as it is, while the description first goes through ShownText.
void WeaponUnlockScreen::ShowWeapon(const WeaponInfo& info) {
    if (image) image->picture = Picture::Named(info.Image);
    if (name) name->text = info.Name;
    // Laid out afresh at the next layout, as every label is.
    if (descr) descr->text = WeaponInfo::ShownText(info.Descr);
}

}  // namespace wg
