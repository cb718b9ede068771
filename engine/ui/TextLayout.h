#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/UiRect.h"

namespace wg {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    float fontSize = 40.0f;  // canvas units from the lowest descender to the highest ascender
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
};

struct PlacedGlyph {
    UiRect quad;  // canvas units, y up
    glm::vec4 uv{0.0f};
    glm::vec4 color{1.0f};
    char32_t codepoint = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // drawable glyphs only (no blanks)
    int lineCount = 0;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines
};

// Lays text out in a box: explicit line breaks, word wrapping at the box width (a word
// wider than the box is broken), alignment on both axes and rich-text colours.
TextLayout LayoutText(const Font& font, std::string_view utf8, const UiRect& box, const TextStyle& style);

}  // namespace wg
