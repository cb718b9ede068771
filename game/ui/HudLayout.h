#pragma once

#include "engine/ui/UiFactory.h"

namespace wg {

// Where the match's interface goes, in canvas units. The canvas is 1080 x 1920 on a
// phone held upright, about 966 x 2147 on a tall one and 1920 x 1080 on its side, so
// everything is anchored to an edge or a corner and no widget's room depends on the
// screen being wider than 966. All of it lies in the screen's safe area.
//
//   top:    the level badge and the experience bar, the pause button at the right;
//           the wave progress between the counters' column and the right margin;
//           the timer (or the enemies left) under it; the boss's bar under that
//   left:   coins, gems and kills on their plates, under the badge
//   middle: the banners
//   bottom: the health bar in the middle, the skill button at the right; the stick
//           rests above the health bar (by the left thumb on a wide screen)
//
// Every text is outlined or sits on a plate, so it reads on grass and ice alike.
namespace HudLayout {

inline constexpr float kMargin = 24.0f;
inline constexpr float kTop = 16.0f;
inline constexpr float kBadge = 100.0f;
inline constexpr float kPause = 100.0f;
inline constexpr float kBarHeight = 36.0f;
// The counters' column: its width, the height of a row and the step between rows.
inline constexpr float kColumn = 210.0f;
inline constexpr float kCounterHeight = 68.0f;
inline constexpr float kCounterStep = 80.0f;
// Below the badge row.
inline constexpr float kSecondRow = kTop + kBadge + 20.0f;
// The wave progress keeps this clear of each side (the counters on the left).
inline constexpr float kProgressSide = kMargin + kColumn + 24.0f;
inline constexpr float kProgressHeight = 30.0f;
// The wave progress and the boss's bar grow no wider on a wide screen.
inline constexpr float kWideBar = 900.0f;
inline constexpr glm::vec2 kTimer{300.0f, 92.0f};
inline constexpr float kTimerTop = kSecondRow + kProgressHeight + 20.0f;
inline constexpr float kBossTop = kTimerTop + kTimer.y + 20.0f;
inline constexpr glm::vec2 kHealth{500.0f, 64.0f};
inline constexpr float kHealthBottom = 40.0f;
inline constexpr float kSkillButton = 220.0f;
inline constexpr glm::vec2 kSkillAt{-40.0f, 150.0f};  // from the lower right corner
// Plates under texts and icons over the field.
inline constexpr glm::vec4 kPlate = Rgb(0x120F24, 0.62f);

// A strip along the top of the parent, `left` and `right` in from its sides, `top` down
// from its top edge.
RectAnchoring TopStrip(float left, float right, float top, float height);
// A box of `size` whose corner or edge middle at `anchor` (fractions of the parent)
// sits `inset` in from that corner or edge (y measured down from the top for top
// anchors, up from the bottom for bottom ones).
RectAnchoring Corner(glm::vec2 anchor, glm::vec2 size, glm::vec2 inset);

// Outlined, with a drop shadow: readable over any ground.
Label* Legible(Label* label);

}  // namespace HudLayout

}  // namespace wg
