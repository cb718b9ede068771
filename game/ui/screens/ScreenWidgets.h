#pragma once

#include <string>

#include "engine/ui/UiFactory.h"

namespace wg {

// The small widgets the match's screens share, in canvas units of the 1080 x 1920
// portrait reference.
namespace ScreenWidgets {

GameObject* Hidden(GameObject* object);
Button* ButtonOf(GameObject* object);
Label* Text(GameObject& parent, const std::string& name, const RectAnchoring& at, const std::string& text,
            float size = UiStyle::kFontBody, TextAlign align = TextAlign::MiddleCenter,
            glm::vec4 color = UiStyle::kText);
// A screen's title along its top.
Label* Title(GameObject& screen, float width, const std::string& text, glm::vec4 color = UiStyle::kText);
// An icon and a number beside it, as one row of counters, `y` down from the top.
Label* Counter(GameObject& parent, const std::string& name, Icon icon, glm::vec4 tint, float y);

// The result screens (win, lose, level finished) share one frame: the title, the
// chapter and level under it, the wave track, the statistics, a row for the screen's
// offer, and the way on along the bottom with the chest beside it.
inline constexpr glm::vec2 kResultSize{980.0f, 1400.0f};
Label* Caption(GameObject& screen);
RectAnchoring TrackPlace();
RectAnchoring StatsPlace();
RectAnchoring OfferPlace();
RectAnchoring GoOnPlace();
Button* ChestButton(GameObject& screen);

}  // namespace ScreenWidgets

}  // namespace wg
