#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TextLayout.h"

namespace wg {

enum class LayoutDirection { Horizontal, Vertical, Grid };

// Places the active children of its object in a row, a column or a grid, in child
// order; hidden children leave no gap. Children keep their own sizes unless the group
// controls them; grids use cellSize.
class LayoutGroup : public Component, public UiLayoutHook {
public:
    LayoutGroup() = default;
    explicit LayoutGroup(LayoutDirection d, float gap = 16.0f) : direction(d), spacing(gap, gap) {}

    LayoutDirection direction = LayoutDirection::Horizontal;
    glm::vec2 spacing{16.0f};
    // left, right, top, bottom
    glm::vec4 padding{0.0f};
    TextAlign childAlignment = TextAlign::MiddleCenter;
    glm::vec2 cellSize{200.0f};
    // Stretch children across the row's height (horizontal) or the column's width (vertical).
    bool controlCrossSize = false;
    // Grid: number of columns; 0 fits as many as the width allows.
    int columns = 0;

    void OnLayout() override;
};

}  // namespace wg
