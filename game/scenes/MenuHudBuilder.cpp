/*
 * Builds the two bars that frame the menu and returns pointers to the widgets that change or can
 * be pressed. It attaches no listeners and fills in placeholder texts: MenuSceneBuilder passes the
 * handles to the menu's controllers and adds the actions. Positions are fixed distances in canvas
 * units from the bars' edges or centre, so the widths of neighbours depend on each other.
 */
#include "game/scenes/MenuHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/screens/MenuWidgets.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg::MenuHudBuilder {

using namespace MenuWidgets;
using ScreenWidgets::ButtonOf;
using ScreenWidgets::Text;

namespace {

constexpr float kPill = 84.0f;

Button* PlusButton(GameObject& pill) {
    GameObject* plus =
        UiFactory::MakeButton(pill, "Add", AnchoredBox({1.0f, 0.5f}, {72.0f, 72.0f}, {-6.0f, 0.0f}), "",
                              UiStyle::kGreen, Icon::Named("plus"));
    // The pivot on the right edge makes the offset of -6 mean that the button ends 6 units inside
    // the pill, whatever its width.
    plus->GetComponent<RectTransform>()->anchoring.pivot = {1.0f, 0.5f};
    return plus->GetComponent<Button>();
}

// A pill at the right of the bar, `right` units in from its right edge.
Pill RightPill(GameObject& bar, const char* name, float width, float right, const char* icon) {
    // The distance runs from the bar's right edge to the pill's right edge, because the pivot is
    // moved to that side just below.
    RectAnchoring at = AnchoredBox({1.0f, 0.5f}, {width, kPill}, {-right, -6.0f});
    at.pivot = {1.0f, 0.5f};
    return MakePill(bar, name, at, Icon::Named(icon), glm::vec4(1.0f));
}

void BuildLevel(GameObject& bar, Hud& hud) {
    GameObject* badge = UiFactory::MakePanel(
        bar, "Level", AnchoredBox({0.0f, 0.5f}, {120.0f, 120.0f}, {20.0f, -6.0f}), UiStyle::kPurple, 62.0f);
    auto* image = badge->GetComponent<Image>();
    image->shape = ImageShape::Circle;
    image->borderWidth = 7.0f;
    image->borderColor = UiStyle::kYellow;
    UiFactory::MakeImage(*badge, "Star", FillParent(10.0f),
                         Picture{Icon::Named("star"), Rgb(0xFFFFFF, 0.18f)});
    hud.level = Strong(Text(*badge, "Text", FillParent(), "0", 64.0f));
    hud.level->autoShrink = true;

    GameObject* block =
        UiFactory::MakeRect(bar, "Experience", AnchoredBox({0.0f, 0.5f}, {160.0f, 110.0f}, {152.0f, -6.0f}));
    Strong(Text(*block, "Caption", AnchoredBox({0.0f, 1.0f}, {160.0f, 46.0f}), "LEVEL", 34.0f,
                TextAlign::MiddleLeft, UiStyle::kYellow));
    GameObject* slider = UiFactory::MakeSlider(
        *block, "XPSlider", AnchoredBox({0.5f, 0.0f}, {160.0f, 40.0f}, {0.0f, 20.0f}), UiStyle::kBlue, 0.0f);
    // Handed out apart from its text: the fill and the "0/0" label are two widgets, and a change
    // of experience has to set both.
    hud.xp = slider->GetComponent<Slider>();
    auto* track = slider->GetComponent<Image>();
    track->color = Rgb(0x0B0918);
    track->borderWidth = 3.0f;
    track->borderColor = kCardEdge;
    hud.xpText = Strong(Text(*slider, "Text", FillParent(), "0/0", 26.0f));
}

Tab BuildTab(GameObject& group, int index, const char* caption, const char* icon) {
    // Centres four tabs on the group: indexes 0 to 3 give -393, -131, 131 and 393. A step of 262
    // with a width of 250 leaves gaps of 12. Another number of tabs needs another middle than 1.5.
    const float x = (static_cast<float>(index) - 1.5f) * 262.0f;
    Tab tab;
    GameObject* button = UiFactory::MakeButton(
        group, caption, AnchoredBox({0.5f, 0.5f}, {250.0f, 164.0f}, {x, 0.0f}), "", kCardDeep);
    button->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    tab.button = button->GetComponent<Button>();
    // Made before the icon and the caption, so that it lies behind them when it is shown.
    tab.highlight = UiFactory::MakePanel(*button, "Highlight", FillParent(), UiStyle::kPanelLight, 30.0f);
    auto* lit = tab.highlight->GetComponent<Image>();
    lit->borderWidth = 5.0f;
    lit->borderColor = UiStyle::kYellow;
    lit->shadowColor = glm::vec4(0.0f);
    tab.highlight->SetActive(false);
    UiFactory::MakeImage(*button, "Icon", AnchoredBox({0.5f, 1.0f}, {88.0f, 88.0f}, {0.0f, -14.0f}),
                         Picture::Named(icon));
    Strong(
        Text(*button, "Caption", AnchoredBox({0.5f, 0.0f}, {240.0f, 44.0f}, {0.0f, 16.0f}), caption, 34.0f));
    return tab;
}

}  // namespace

Hud Build(GameObject& canvas) {
    Hud hud;
    GameObject* top = UiFactory::MakePanel(canvas, "TopBar", TopStrip(kTopBar), Rgb(0x15122B, 0.82f), 0.0f);
    top->GetComponent<Image>()->shadowColor = Rgb(0x000000, 0.25f);
    BuildLevel(*top, hud);
    // Right to left: energy, gems, coins.
    Pill energy = RightPill(*top, "Energy", 290.0f, 20.0f, "energy");
    hud.energy = energy.text;
    hud.addEnergy = PlusButton(*energy.root);
    // Each offset follows from the pill before it: energy covers 20 to 310 from the right edge,
    // gems 318 to 494 and coins 502 to 752, with gaps of 8. Widening one means moving those to its
    // left.
    Pill gems = RightPill(*top, "Gems", 176.0f, 318.0f, "gem");
    hud.gems = gems.text;
    Pill coins = RightPill(*top, "Coins", 250.0f, 502.0f, "coin");
    hud.coins = coins.text;
    hud.addCoins = PlusButton(*coins.root);
    // The number sits clear of the "+" buttons.
    for (Label* text : {hud.energy, hud.coins}) {
        // A reference, so the label itself is changed. Taking 72 off the width and moving by half
        // of that keeps the left edge in place around a centred pivot, and frees the button's
        // width on the right.
        RectAnchoring& at = text->gameObject().GetComponent<RectTransform>()->anchoring;
        at.sizeDelta.x -= 72.0f;
        at.anchoredPosition.x -= 36.0f;
    }

    GameObject* bottom =
        UiFactory::MakePanel(canvas, "TabBar", BottomStrip(kTabBar), Rgb(0x15122B, 0.92f), 0.0f);
    bottom->GetComponent<Image>()->shadowColor = Rgb(0x000000, 0.25f);
    bottom->GetComponent<Image>()->shadowOffset = {0.0f, 8.0f};
    GameObject* group = UiFactory::MakeRect(*bottom, "Tabs", AnchoredBox({0.5f, 0.5f}, {1060.0f, kTabBar}));
    // MenuSceneBuilder picks the tabs by index to join them to their panels, so a new order here
    // has to be followed there.
    hud.tabs[0] = BuildTab(*group, 0, "HEROES", "hero");
    hud.tabs[1] = BuildTab(*group, 1, "UPGRADES", "sword");
    hud.tabs[2] = BuildTab(*group, 2, "BATTLE", "home");
    hud.tabs[3] = BuildTab(*group, 3, "LEVELS", "trophy");
    return hud;
}

}  // namespace wg::MenuHudBuilder
