/*
 * Makes the panels, buttons, anchorings and text style that the menu's screens are put together
 * from. A pop-up starts with Overlay, puts a Card on it and may add a CloseButton to that card,
 * while FramePanel makes a root and card in one go. The strip functions only compute anchorings
 * and touch no object. Overlay and FramePanel return hidden roots, so a screen appears only once
 * its root is activated.
 */
#include "game/ui/screens/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "game/ui/screens/ScreenWidgets.h"

namespace wg::MenuWidgets {

GameObject* Overlay(GameObject& parent, const std::string& name) {
    GameObject* root = UiFactory::MakePanel(parent, name, FillParent(), kDim, 0.0f);
    root->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    root->SetActive(false);
    return root;
}

GameObject* Card(GameObject& overlay, glm::vec2 size, glm::vec4 color) {
    GameObject* card = UiFactory::MakePanel(overlay, "Card", AnchoredBox({0.5f, 0.5f}, size), color, 44.0f);
    auto* image = card->GetComponent<Image>();
    image->borderWidth = 8.0f;
    image->borderColor = kCardEdge;
    image->shadowOffset = {0.0f, -16.0f};
    return card;
}

// Astride the corner, the pivot leaves a quarter of the button, 27.5 units, beyond a point 10
// units in from the corner, so it sticks out by 17.5 on both sides. Inside, the pivot is left
// alone and the button moves in to 40.
Button* CloseButton(GameObject& card, bool inside) {
    GameObject* close =
        UiFactory::MakeButton(card, "Close", AnchoredBox({1.0f, 1.0f}, {110.0f, 110.0f}, {-10.0f, -10.0f}),
                              "", UiStyle::kRed, Icon::Named("cross"));
    auto* image = close->GetComponent<Image>();
    image->shape = ImageShape::Circle;
    image->borderWidth = 6.0f;
    image->borderColor = UiStyle::kText;
    if (inside)
        close->GetComponent<RectTransform>()->anchoring.anchoredPosition = {-40.0f, -40.0f};
    else
        close->GetComponent<RectTransform>()->anchoring.pivot = {0.75f, 0.75f};
    return close->GetComponent<Button>();
}

GameObject* FramePanel(GameObject& parent, const std::string& name, const std::string& title, Icon icon,
                       const std::string& line) {
    GameObject* root = UiFactory::MakeRect(parent, name, FillParent());
    root->SetActive(false);
    GameObject* card = UiFactory::MakePanel(*root, "Card", FillParent(30.0f), UiStyle::kPanel, 44.0f);
    auto* image = card->GetComponent<Image>();
    image->borderWidth = 8.0f;
    image->borderColor = kCardEdge;
    GameObject* header = UiFactory::MakePanel(*card, "Header", TopStrip(150.0f, 20.0f), kCardDeep, 30.0f);
    header->GetComponent<Image>()->shadowColor = glm::vec4(0.0f);
    UiFactory::MakeImage(*header, "Icon", AnchoredBox({0.0f, 0.5f}, {110.0f, 110.0f}, {85.0f, 0.0f}),
                         Picture{icon});
    Strong(ScreenWidgets::Text(*header, "Title", AnchoredBox({0.5f, 0.5f}, {600.0f, 120.0f}), title, 80.0f));
    // The header ends 20 + 150 = 170 below the card's top, so the line starts 40 under it. The
    // width of -120 then leaves 60 free at each side.
    RectAnchoring text = Between(210.0f, 60.0f);
    text.sizeDelta.x = -120.0f;
    ScreenWidgets::Text(*card, "Line", text, line, UiStyle::kFontBody, TextAlign::UpperCenter, kMuted);
    return root;
}

// The anchors stretch across the parent, so the width in sizeDelta is a difference from the
// parent's. A height of 280 and an inset of 20 in a 470 wide card give a strip 430 wide, starting
// 20 below the top.
RectAnchoring TopStrip(float height, float inset) {
    RectAnchoring a;
    a.anchorMin = {0.0f, 1.0f};
    a.anchorMax = {1.0f, 1.0f};
    a.pivot = {0.5f, 1.0f};
    a.sizeDelta = {-2.0f * inset, height};
    a.anchoredPosition = {0.0f, -inset};
    return a;
}

// Keeps the strip's width and height, moves anchors and pivot to the bottom edge, and turns the
// vertical offset upwards.
RectAnchoring BottomStrip(float height, float inset) {
    RectAnchoring a = TopStrip(height, inset);
    a.anchorMin.y = a.anchorMax.y = 0.0f;
    a.pivot.y = 0.0f;
    a.anchoredPosition.y = inset;
    return a;
}

// Shrinks the height by both margins, then shifts the centre by half their difference. With 210
// and 60 in a parent 1000 high, the height is 730 and the shift -75, so it spans 60 to 790 from
// the bottom. This counts on the default pivot being the centre.
RectAnchoring Between(float top, float bottom) {
    RectAnchoring a;
    a.anchorMin = {0.0f, 0.0f};
    a.anchorMax = {1.0f, 1.0f};
    a.sizeDelta = {0.0f, -(top + bottom)};
    a.anchoredPosition = {0.0f, (bottom - top) * 0.5f};
    return a;
}

// The height is read from at.sizeDelta.y, so the anchoring must have a fixed height and not one
// stretched from its parent. Half of it as corner radius makes the ends round.
Pill MakePill(GameObject& parent, const std::string& name, const RectAnchoring& at, Icon icon,
              glm::vec4 tint) {
    Pill pill;
    pill.root = UiFactory::MakePanel(parent, name, at, kCardDeep, at.sizeDelta.y * 0.5f);
    auto* back = pill.root->GetComponent<Image>();
    back->borderWidth = 4.0f;
    back->borderColor = kCardEdge;
    const float h = at.sizeDelta.y;
    // The picture overhangs the pill's left end, as balances in shops do.
    UiFactory::MakeImage(*pill.root, "Icon", AnchoredBox({0.0f, 0.5f}, {h * 1.1f, h * 1.1f}, {0.0f, 0.0f}),
                         Picture{icon, tint});
    // A quarter of the icon's width falls left of the pill's edge: at a height of 80 the icon is
    // 88 wide and spans -22 to 66.
    pill.root->FindChild("Icon")->GetComponent<RectTransform>()->anchoring.pivot = {0.25f, 0.5f};
    // The number takes the room right of the picture.
    RectAnchoring text = FillParent();
    // The text box is narrower by one height and shifted right by 0.4 of it. At a height of 80 it
    // starts at 72, clear of the icon, and stops 8 before the right end.
    text.sizeDelta = {-h * 1.0f, 0.0f};
    text.anchoredPosition = {h * 0.4f, 0.0f};
    pill.text = ScreenWidgets::Text(*pill.root, "Text", text, "0", h * 0.52f, TextAlign::MiddleCenter);
    pill.text->autoShrink = true;
    pill.text->wrap = false;
    Strong(pill.text);
    return pill;
}

// Overwrites the label's rim and shadow, so special values must be set afterwards. Returns the
// same label to allow chaining, and the label must not be null.
Label* Strong(Label* label) {
    label->outlineColor = UiStyle::kOutline;
    label->outlineWidth = 0.2f;
    label->shadowColor = Rgb(0x000000, 0.45f);
    label->shadowOffset = {0.0f, -5.0f};
    return label;
}

}  // namespace wg::MenuWidgets
