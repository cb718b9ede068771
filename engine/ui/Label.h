#pragma once

#include <optional>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace wg {

// A text label: several lines, alignment, word wrap and rich-text colours
// (<color=#RRGGBB>...</color>). Labels do not stop pointer presses unless asked.
class Label : public UiGraphic {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string t, float size = 40.0f, TextAlign a = TextAlign::MiddleCenter) : Label() {
        text = std::move(t);
        fontSize = size;
        alignment = a;
    }

    std::string text;
    float fontSize = 40.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Shrinks the text (down to minFontSize) until it fits the rectangle.
    bool autoShrink = false;
    float minFontSize = 16.0f;
    // A dark rim around the glyphs keeps light text readable over the scene.
    glm::vec4 outlineColor{0.0f};
    float outlineWidth = 0.12f;  // fraction of the glyph's distance range
    glm::vec4 shadowColor{0.0f};
    glm::vec2 shadowOffset{0.0f, -4.0f};

    // Drawn instead of `text` while set (a counter ticking up to its value): `text` keeps
    // what the game set, the screen shows this.
    std::optional<std::string> shownInstead;

    void SetText(std::string t) { text = std::move(t); }
    const std::string& shownText() const { return shownInstead ? *shownInstead : text; }

    // The laid-out text for a rectangle, after any shrinking.
    TextLayout Layout(const Font& font, const UiRect& rect) const;
    void Draw(UiDrawContext& context, const UiRect& rect) const override;
};

}  // namespace wg
