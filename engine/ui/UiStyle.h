/*
 * Holds compile-time colours, a corner size and two font sizes as inline constants, so many source
 * files can include them without duplicate definitions.
 */
#pragma once

#include "engine/render/Color.h"

namespace wg {

// The interface's palette and sizes, in canvas units of the 1080 x 1920 reference.
namespace UiStyle {
inline constexpr glm::vec4 kPanel = Rgb(0x2E2A4F);
inline constexpr glm::vec4 kPanelLight = Rgb(0x453F73);
inline constexpr glm::vec4 kShadow = Rgb(0x120F24, 0.45f);
inline constexpr glm::vec4 kText = Rgb(0xFFFFFF);
inline constexpr glm::vec4 kTextDark = Rgb(0x2B2140);
inline constexpr glm::vec4 kOutline = Rgb(0x1C1733, 0.9f);
inline constexpr glm::vec4 kGreen = Rgb(0x3CC76A);
inline constexpr glm::vec4 kBlue = Rgb(0x3D8BFF);
inline constexpr glm::vec4 kYellow = Rgb(0xFFC531);
inline constexpr glm::vec4 kRed = Rgb(0xEF4B5F);
inline constexpr glm::vec4 kPurple = Rgb(0x9B5DE5);
inline constexpr glm::vec4 kBarBack = Rgb(0x1C1733, 0.85f);
// On a canvas whose scale factor is 0.5 this covers 14 pixels, and kFontBody's 40 units cover 20.
inline constexpr float kCorner = 28.0f;
inline constexpr float kFontBody = 40.0f;
inline constexpr float kFontTitle = 64.0f;
}  // namespace UiStyle

}  // namespace wg
