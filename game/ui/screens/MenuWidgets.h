#pragma once

#include <string>

#include "engine/ui/UiFactory.h"

namespace wg {

// The pieces the menu's screens share, in canvas units of the 1080 x 1920 portrait
// reference (a landscape window is 1920 x 1080 of them).
namespace MenuWidgets {

inline constexpr glm::vec4 kDim = Rgb(0x0B0918, 0.72f);
inline constexpr glm::vec4 kCardEdge = Rgb(0x6F63B5);
inline constexpr glm::vec4 kCardDeep = Rgb(0x231F40);
inline constexpr glm::vec4 kLocked = Rgb(0x1B1833);
inline constexpr glm::vec4 kMuted = Rgb(0xB9B3E0);

// The full screen, darkened: the root of a screen that comes over the menu (hidden).
GameObject* Overlay(GameObject& parent, const std::string& name);
// A framed card at the middle of an overlay.
GameObject* Card(GameObject& overlay, glm::vec2 size, glm::vec4 color = UiStyle::kPanel);
// A round close button at the top right corner of a card: astride the corner, or
// inside it where the card fills its room.
Button* CloseButton(GameObject& card, bool inside = false);
// A strip of `height` along the top (or bottom) of the parent, inset from its edges.
RectAnchoring TopStrip(float height, float inset = 0.0f);
RectAnchoring BottomStrip(float height, float inset = 0.0f);
// The parent less `top` and `bottom`.
RectAnchoring Between(float top, float bottom);
// A base panel of the menu (hidden): a card filling the area given to it, with its
// picture and title along the top and a line saying what it holds.
GameObject* FramePanel(GameObject& parent, const std::string& name, const std::string& title, Icon icon,
                       const std::string& line);
// A picture and a number on a pill, e.g. a balance.
struct Pill {
    GameObject* root = nullptr;
    Label* text = nullptr;
};
Pill MakePill(GameObject& parent, const std::string& name, const RectAnchoring& at, Icon icon,
              glm::vec4 tint);
// Makes a label's text bold-looking: a thicker dark rim and a drop shadow.
Label* Strong(Label* label);

}  // namespace MenuWidgets

}  // namespace wg
