/*
 * Builds anchorings, resolves them into rectangles and works out the canvas scale; the builders
 * only fill in a RectAnchoring, and ResolveRect turns it into a place and size within a parent.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace wg {

RectAnchoring AnchoredBox(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    RectAnchoring a;
    // Equal anchors span nothing, so sizeDelta becomes the whole size.
    a.anchorMin = a.anchorMax = a.pivot = anchor;
    a.sizeDelta = size;
    a.anchoredPosition = offset;
    return a;
}

RectAnchoring PivotedBox(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 offset) {
    RectAnchoring a = AnchoredBox(anchor, size, offset);
    a.pivot = pivot;
    return a;
}

RectAnchoring FillParent(float inset) {
    RectAnchoring a;
    a.anchorMin = {0.0f, 0.0f};
    a.anchorMax = {1.0f, 1.0f};
    a.sizeDelta = {-2.0f * inset, -2.0f * inset};
    return a;
}

UiRect ResolveRect(const UiRect& parent, const RectAnchoring& a) {
    const glm::vec2 anchorLo = parent.min + parent.Size() * a.anchorMin;
    const glm::vec2 anchorHi = parent.min + parent.Size() * a.anchorMax;
    const glm::vec2 size = (anchorHi - anchorLo) + a.sizeDelta;
    // With a parent 200 wide, anchors and pivot at 0.5, a size of 100 and an offset of 10, the
    // pivot lands at 110 and the box runs from 60 to 160.
    const glm::vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * a.pivot + a.anchoredPosition;
    UiRect r;
    r.min = pivotPoint - size * a.pivot;
    r.max = r.min + size;
    return r;
}

float CanvasScaleFactor(const glm::vec2& screen, const glm::vec2& reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Twice the reference width at the reference height with match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace wg
