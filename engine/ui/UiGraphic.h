#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiRect.h"

namespace wg {

class UiResources;

struct UiDrawContext {
    UiMeshBuilder& builder;
    const UiResources& resources;
    // Multiplied into every colour drawn (a pressed or disabled button's look), so the
    // graphic's own colour field keeps what game code set.
    glm::vec4 tint{1.0f};
};

// Something visible on a canvas, drawn in its RectTransform's rectangle.
class UiGraphic : public Component {
public:
    glm::vec4 color{1.0f};
    // Whether pointer presses stop here (and reach the handlers on this object or its parents).
    bool raycastTarget = true;

    virtual void Draw(UiDrawContext& context, const UiRect& rect) const = 0;
    // Whether a point of the rectangle counts as hitting this graphic.
    virtual bool Hit(const UiRect& rect, const glm::vec2& point) const { return rect.Contains(point); }
};

}  // namespace wg
