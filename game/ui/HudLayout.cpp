#include "game/ui/HudLayout.h"

namespace wg::HudLayout {

RectAnchoring TopStrip(float left, float right, float top, float height) {
    RectAnchoring a;
    a.anchorMin = {0.0f, 1.0f};
    a.anchorMax = {1.0f, 1.0f};
    a.pivot = {0.5f, 1.0f};
    a.sizeDelta = {-(left + right), height};
    a.anchoredPosition = {(left - right) * 0.5f, -top};
    return a;
}

RectAnchoring Corner(glm::vec2 anchor, glm::vec2 size, glm::vec2 inset) {
    RectAnchoring a = AnchoredBox(anchor, size);
    // In from whichever edges the anchor lies on; a middle anchor stays put on that axis.
    const auto in = [](float at, float by) { return at < 0.5f ? by : at > 0.5f ? -by : 0.0f; };
    a.anchoredPosition = {in(anchor.x, inset.x), in(anchor.y, inset.y)};
    return a;
}

Label* Legible(Label* label) {
    label->outlineColor = Rgb(0x120F24, 0.95f);
    label->outlineWidth = 0.22f;
    label->shadowColor = Rgb(0x000000, 0.5f);
    label->shadowOffset = {0.0f, -5.0f};
    return label;
}

}  // namespace wg::HudLayout
