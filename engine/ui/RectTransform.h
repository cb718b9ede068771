#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace wg {

// Places an interface object inside its parent's rectangle (see RectAnchoring). The
// object's Transform adds a scale and a roll (z angle) about the pivot when drawn.
class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(const RectAnchoring& anchoring) : anchoring(anchoring) {}

    RectAnchoring anchoring;
    // Fills the parent less the screen's safe-area insets (a notch, rounded corners, a
    // home bar), whatever the anchoring says: what must stay in view goes below it.
    bool safeArea = false;
    // Drawn smaller (never larger), about its pivot, when its rectangle is wider or taller
    // than its parent's less fitMargin at each side: a row that fits a wide screen still
    // shows whole on a narrow one.
    bool shrinkToFit = false;
    float fitMargin = 0.0f;
    // The rectangle grows no wider or taller than this (0: no bound), keeping its pivot
    // where the anchors put it: a bar stretched across a phone stays a bar on a desktop.
    glm::vec2 maxSize{0.0f};

    // Shorthands for the anchoring fields.
    glm::vec2& anchorMin() { return anchoring.anchorMin; }
    glm::vec2& anchorMax() { return anchoring.anchorMax; }
    glm::vec2& pivot() { return anchoring.pivot; }
    glm::vec2& anchoredPosition() { return anchoring.anchoredPosition; }
    glm::vec2& sizeDelta() { return anchoring.sizeDelta; }

    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed-size box anchored at a point of the parent (0..1 on each axis), its pivot
    // at the same fraction of itself.
    void Place(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& offset = glm::vec2(0.0f));

    // The rectangle found by the last layout, in its canvas's units.
    const UiRect& rect() const { return _rect; }
    glm::vec2 size() const { return _rect.Size(); }
    // The pivot's point in screen pixels (origin at the bottom left, y up), as pointer
    // positions are given.
    glm::vec2 screenPosition() const { return _screenPivot; }
    // Where the rectangle was drawn, scale and roll included: its bounds in window
    // pixels, origin at the top left, y down (as screenshots are read).
    const UiRect& pixelBounds() const { return _pixelBounds; }

private:
    friend class UiSystem;
    UiRect _rect;
    glm::vec2 _screenPivot{0.0f};
    UiRect _pixelBounds;
};

}  // namespace wg
