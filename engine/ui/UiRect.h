#pragma once

#include <glm/glm.hpp>

namespace wg {

// An axis-aligned rectangle in canvas units, y up (origin at the bottom left).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Where a rectangle sits in its parent: anchors are fractions of the parent, the pivot a
// fraction of the rectangle itself; anchoredPosition moves the pivot away from the
// anchor point and sizeDelta is added to the size the anchors span.
struct RectAnchoring {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

// A rectangle of a fixed size whose pivot sits at `anchor` (fractions of the
// parent), moved by `offset`.
RectAnchoring AnchoredBox(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));
// The same with its own pivot: `pivot` (fractions of the box) sits at `anchor`.
RectAnchoring PivotedBox(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                         glm::vec2 offset = glm::vec2(0.0f));
// The whole parent, less `inset` on every side.
RectAnchoring FillParent(float inset = 0.0f);

UiRect ResolveRect(const UiRect& parent, const RectAnchoring& anchoring);

// Scale from canvas units to screen pixels: the screen-to-reference ratios of width and
// height blended in log space (match 0 follows the width, 1 the height).
float CanvasScaleFactor(const glm::vec2& screenPixels, const glm::vec2& referenceResolution,
                        float matchWidthOrHeight);

}  // namespace wg
