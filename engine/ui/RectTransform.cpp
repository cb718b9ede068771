/*
 * Sets the anchoring fields for two common placements, overwriting all five each time.
 */
#include "engine/ui/RectTransform.h"

namespace wg {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchoring.anchorMin = {0, 0};
    anchoring.anchorMax = {1, 1};
    anchoring.pivot = {0.5f, 0.5f};
    // With the anchors at the parent's corners, sizes are relative: margins of 10 left and 30
    // right give a width change of -40 and a centre shift of -10.
    anchoring.sizeDelta = {-(left + right), -(bottom + top)};
    anchoring.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& offset) {
    anchoring.anchorMin = anchor;
    anchoring.anchorMax = anchor;
    anchoring.pivot = anchor;
    anchoring.sizeDelta = size;
    anchoring.anchoredPosition = offset;
}

}  // namespace wg
