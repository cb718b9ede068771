#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

namespace wg {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills start at Left or Right, vertical ones at Bottom or Top; radial ones
// start their sweep at the middle of that edge.
enum class FillOrigin { Bottom, Right, Top, Left };

struct FillSpec {
    FillMethod method = FillMethod::None;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  // radial only
    float amount = 1.0f;    // clamped to 0..1
};

// The visible part of a rectangle under a fill, as a triangle fan around points[0]
// (the centre for radial fills). Empty when nothing is visible.
std::vector<glm::vec2> FillPolygon(const UiRect& rect, const FillSpec& fill);

// Whether a point of the rectangle is visible under the fill (hit tests, tests).
bool FillCovers(const UiRect& rect, const FillSpec& fill, const glm::vec2& point);

}  // namespace wg
