#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/ui/IconPainter.h"
#include "engine/ui/IconRegistry.h"

// The game's pictures, one file each in this folder: a drawing on the icon painter
// (unit coordinates, y down) and its registration by name. What they share is here.
namespace wg::icons {

inline constexpr float kPi = 3.14159265f;
using V = glm::vec2;

inline const V kCentre(0.5f, 0.5f);
inline const glm::vec4 kWhite = Rgb(0xFFFFFF);
inline const glm::vec4 kOutline = Rgb(0x2B2140);
inline const glm::vec4 kGold = Rgb(0xFFC531);
inline const glm::vec4 kGoldDark = Rgb(0xD98A0B);
inline const glm::vec4 kGoldLight = Rgb(0xFFE680);

// The ten corners of a five-pointed star, its top point straight up.
std::vector<V> StarPoints(V centre, float outer, float inner);
// A speaker facing right, in the left half.
void Speaker(IconPainter& p);

}  // namespace wg::icons
