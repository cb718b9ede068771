/*
 * Works out which part of a rectangle a fill leaves visible, as a polygon for drawing and as a
 * point test. Both clamp the amount and use the same origins and sweep direction, so a change to
 * one must be made in the other.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wg {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return kTwoPi * 0.25f;
        case FillOrigin::Left:
            return kTwoPi * 0.5f;
        case FillOrigin::Bottom:
            return kTwoPi * 0.75f;
    }
    return 0.0f;
}

// Where a ray from the centre at this angle leaves the rectangle.
glm::vec2 BoundaryPoint(const UiRect& rect, float angle) {
    const glm::vec2 c = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // The nearer of the vertical and horizontal edges ends the ray. An axis the ray barely moves
    // along is skipped, as dividing by it would overflow or give no useful distance.
    float t = 1e30f;
    if (std::abs(d.x) > 1e-7f) t = std::min(t, half.x / std::abs(d.x));
    if (std::abs(d.y) > 1e-7f) t = std::min(t, half.y / std::abs(d.y));
    return c + d * t;
}

float Wrap(float a) {
    // fmod keeps the sign of its input, so a quarter turn backwards becomes three quarters
    // forwards.
    a = std::fmod(a, kTwoPi);
    return a < 0.0f ? a + kTwoPi : a;
}

std::vector<glm::vec2> Corners(const UiRect& r) {
    return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
}

}  // namespace

std::vector<glm::vec2> FillPolygon(const UiRect& rect, const FillSpec& fill) {
    if (rect.Width() <= 0.0f || rect.Height() <= 0.0f) return {};
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Tested before the amount, so an unfilled rectangle shows whole even at amount 0.
    if (fill.method == FillMethod::None) return Corners(rect);
    if (amount <= 0.0f) return {};

    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        UiRect r = rect;
        if (fill.method == FillMethod::Horizontal) {
            // An origin that does not belong to the axis counts as Left here and as Bottom for
            // vertical fills.
            if (fill.origin == FillOrigin::Right)
                r.min.x = rect.max.x - rect.Width() * amount;
            else
                r.max.x = rect.min.x + rect.Width() * amount;
        } else {
            if (fill.origin == FillOrigin::Top)
                r.min.y = rect.max.y - rect.Height() * amount;
            else
                r.max.y = rect.min.y + rect.Height() * amount;
        }
        return Corners(r);
    }

    // Radial: the sector swept from the origin edge's middle, as a fan from the centre.
    const float start = OriginAngle(fill.origin);
    // Angles grow anticlockwise with y up, so a clockwise sweep runs through falling angles.
    const float direction = fill.clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTwoPi;
    const glm::vec2 c = rect.Center();
    std::vector<glm::vec2> points{c, BoundaryPoint(rect, start)};
    struct Corner {
        float along;
        glm::vec2 p;
    };
    std::vector<Corner> corners;
    for (const glm::vec2& p : Corners(rect)) {
        const float angle = std::atan2(p.y - c.y, p.x - c.x);
        // Distance along the sweep from the start. On a square filled clockwise from Left by 0.25,
        // the top left corner lies 45 degrees along and is kept within the 90 degree sweep; the
        // bottom left lies at 315 and is dropped.
        const float along = Wrap((angle - start) * direction);
        if (along > 0.0f && along < sweep) corners.push_back({along, p});
    }
    // Corners come in rectangle order, not sweep order; unsorted, the fan's outline would cross
    // itself.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    for (const Corner& k : corners) points.push_back(k.p);
    points.push_back(BoundaryPoint(rect, start + direction * sweep));
    return points;
}

bool FillCovers(const UiRect& rect, const FillSpec& fill, const glm::vec2& point) {
    if (!rect.Contains(point)) return false;
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    switch (fill.method) {
        case FillMethod::None:
            return true;
        case FillMethod::Horizontal:
            return fill.origin == FillOrigin::Right ? point.x >= rect.max.x - rect.Width() * amount
                                                    : point.x <= rect.min.x + rect.Width() * amount;
        case FillMethod::Vertical:
            return fill.origin == FillOrigin::Top ? point.y >= rect.max.y - rect.Height() * amount
                                                  : point.y <= rect.min.y + rect.Height() * amount;
        case FillMethod::Radial360: {
            // At amount 0 the comparison below would still accept points exactly on the start ray.
            // A full sweep returns early too, so no angle needs comparing.
            if (amount <= 0.0f) return false;
            if (amount >= 1.0f) return true;
            const glm::vec2 c = rect.Center();
            const float angle = std::atan2(point.y - c.y, point.x - c.x);
            const float direction = fill.clockwise ? -1.0f : 1.0f;
            return Wrap((angle - OriginAngle(fill.origin)) * direction) <= amount * kTwoPi;
        }
    }
    return true;
}

}  // namespace wg
