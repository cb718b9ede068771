/*
 * Collects the active children that have a RectTransform and positions them inside the padded
 * rectangle. It reads the group's own size from the last layout, so that rectangle must be set
 * first. A grid gives every child cellSize, while rows and columns add up the children's sizes,
 * align the total and then move a cursor along it.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace wg {

void LayoutGroup::OnLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) items.push_back(rt);
    if (items.empty()) return;

    const glm::vec2 size = self->size();
    const float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
    const glm::vec2 inner(std::max(0.0f, size.x - left - right), std::max(0.0f, size.y - top - bottom));
    // Relies on TextAlign listing its values row by row, three to a row: value 4 gives h 1 and v
    // 1, the centre.
    const int h = static_cast<int>(childAlignment) % 3;  // 0 left, 1 centre, 2 right
    const int v = static_cast<int>(childAlignment) / 3;  // 0 upper, 1 middle, 2 lower
    // Puts none, half or all of the spare space before the items. When they overflow, the spare
    // space is negative and centred items stick out equally on both sides.
    auto alignX = [&](float used) { return left + (inner.x - used) * (h * 0.5f); };
    // Offsets from the top edge, as rows read downwards.
    auto alignY = [&](float used) { return top + (inner.y - used) * (v * 0.5f); };

    // Each child is placed by its top-left corner relative to the parent's top left.
    auto place = [&](RectTransform* rt, glm::vec2 topLeft, glm::vec2 childSize) {
        rt->anchoring.anchorMin = {0.0f, 1.0f};
        rt->anchoring.anchorMax = {0.0f, 1.0f};
        rt->anchoring.sizeDelta = childSize;
        const glm::vec2 pivot = rt->anchoring.pivot;
        // Converts a downward offset to y up and moves from the corner to the pivot. Top left (10,
        // 20), size 100 by 50 and a central pivot give (60, -45).
        rt->anchoring.anchoredPosition = {topLeft.x + childSize.x * pivot.x,
                                          -topLeft.y - childSize.y * (1.0f - pivot.y)};
    };

    if (direction == LayoutDirection::Grid) {
        int cols = columns;
        if (cols <= 0)
            cols =
                std::max(1, static_cast<int>((inner.x + spacing.x) / std::max(1.0f, cellSize.x + spacing.x)));
        const int count = static_cast<int>(items.size());
        // Rounds up: 7 items in 3 columns take 3 rows.
        const int rows = (count + cols - 1) / cols;
        const int usedCols = std::min(cols, count);
        const float usedW =
            static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
        const float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
        for (int i = 0; i < count; ++i) {
            const int c = i % cols, r = i / cols;
            place(items[static_cast<std::size_t>(i)],
                  {alignX(usedW) + static_cast<float>(c) * (cellSize.x + spacing.x),
                   alignY(usedH) + static_cast<float>(r) * (cellSize.y + spacing.y)},
                  cellSize);
        }
        return;
    }

    const bool row = direction == LayoutDirection::Horizontal;
    float used = 0.0f;
    for (RectTransform* rt : items) {
        const glm::vec2 s = rt->anchoring.sizeDelta;
        used += row ? s.x : s.y;
    }
    used += (row ? spacing.x : spacing.y) * static_cast<float>(items.size() - 1);
    float cursor = row ? alignX(used) : alignY(used);
    for (RectTransform* rt : items) {
        glm::vec2 s = rt->anchoring.sizeDelta;
        // place stores this size in sizeDelta, so a stretched child keeps it after
        // controlCrossSize is turned off.
        if (controlCrossSize) (row ? s.y : s.x) = row ? inner.y : inner.x;
        if (row) {
            place(rt, {cursor, alignY(s.y)}, s);
            cursor += s.x + spacing.x;
        } else {
            place(rt, {alignX(s.x), cursor}, s);
            cursor += s.y + spacing.y;
        }
    }
}

}  // namespace wg
