/*
 * Breaks rich text into lines and places a quad for each drawable glyph. LayoutText first fills
 * the lines from the coloured runs, wrapping as the pen passes the box width, then measures each
 * line, aligns it and walks it again to emit quads. Advance and that second walk apply the same
 * kerning and scale, so pen positions agree with the measured widths. Empty text still counts as
 * one line with its height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace wg {

namespace {

struct Item {
    char32_t cp;
    glm::vec4 color;
};
using Line = std::vector<Item>;

float Advance(const Font& font, char32_t previous, char32_t cp, float scale) {
    return (font.Find(cp).advance + (previous ? font.Kerning(previous, cp) : 0.0f)) * scale;
}

// Width of a line without its trailing blanks.
float Measure(const Font& font, const Line& line, float scale) {
    float x = 0.0f, visible = 0.0f;
    char32_t previous = 0;
    for (const Item& it : line) {
        x += Advance(font, previous, it.cp, scale);
        if (it.cp != U' ') visible = x;
        previous = it.cp;
    }
    return visible;
}

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view utf8, const UiRect& box, const TextStyle& style) {
    TextLayout out;
    const float scale = style.fontSize / std::max(font.bakeSize(), 1.0f);
    const float maxWidth = box.Width();

    std::vector<Line> lines(1);
    float x = 0.0f;
    int lastSpace = -1;
    char32_t previous = 0;
    for (const TextRun& run : ParseRichText(utf8, style.color, style.richText)) {
        for (char32_t cp : run.text) {
            if (cp == U'\r') continue;
            if (cp == U'\n') {
                lines.emplace_back();
                x = 0.0f;
                lastSpace = -1;
                previous = 0;
                continue;
            }
            if (cp == U'\t') cp = U' ';
            Line& line = lines.back();
            const float advance = Advance(font, previous, cp, scale);
            // A blank never wraps and may hang past the edge, since Measure leaves trailing blanks
            // out. The 0.01 absorbs float error for text that just fits.
            if (style.wrap && cp != U' ' && !line.empty() && x + advance > maxWidth + 0.01f) {
                Line rest;
                // The word in progress moves down and the blank before it is dropped: "ab c"
                // overflowing at a following 'd' becomes "ab" and "c". With no blank in the line,
                // the word is cut here and the new line starts empty.
                if (lastSpace >= 0) {
                    rest.assign(line.begin() + lastSpace + 1, line.end());
                    line.resize(static_cast<std::size_t>(lastSpace));
                }
                lines.push_back(std::move(rest));
                lastSpace = -1;
                for (std::size_t k = 0; k < lines.back().size(); ++k)
                    if (lines.back()[k].cp == U' ') lastSpace = static_cast<int>(k);
                x = Measure(font, lines.back(), scale);
                previous = lines.back().empty() ? 0 : lines.back().back().cp;
            }
            Line& target = lines.back();
            if (cp == U' ') lastSpace = static_cast<int>(target.size());
            // The advance is taken again because a wrap may have changed the previous character,
            // and with it the kerning.
            x += Advance(font, previous, cp, scale);
            target.push_back({cp, run.color});
            previous = cp;
        }
    }

    const float lineHeight = font.lineHeight() * scale * style.lineSpacing;
    out.lineCount = static_cast<int>(lines.size());
    out.height = lineHeight * static_cast<float>(lines.size());
    // Relies on the order of TextAlign: MiddleRight is 5, so 5 / 3 = 1 and 5 % 3 = 2.
    const int vertical = static_cast<int>(style.align) / 3;    // 0 upper, 1 middle, 2 lower
    const int horizontal = static_cast<int>(style.align) % 3;  // 0 left, 1 centre, 2 right
    float top = box.max.y;
    if (vertical == 1) top = box.Center().y + out.height * 0.5f;
    if (vertical == 2) top = box.min.y + out.height;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const float width = Measure(font, line, scale);
        out.width = std::max(out.width, width);
        float penX = box.min.x;
        if (horizontal == 1) penX = box.Center().x - width * 0.5f;
        if (horizontal == 2) penX = box.max.x - width;
        const float baseline = top - font.ascent() * scale - lineHeight * static_cast<float>(li);
        char32_t prev = 0;
        for (const Item& it : line) {
            penX += prev ? font.Kerning(prev, it.cp) * scale : 0.0f;
            const Font::Glyph& g = font.Find(it.cp);
            if (g.size.x > 0.0f) {
                PlacedGlyph pg;
                // offset.y counts down from the baseline: at scale 1, an offset of -30 and a
                // height of 40 put the top 30 above the baseline and the bottom 10 below.
                pg.quad.min = {penX + g.offset.x * scale, baseline - (g.offset.y + g.size.y) * scale};
                pg.quad.max = {pg.quad.min.x + g.size.x * scale, baseline - g.offset.y * scale};
                pg.uv = g.uv;
                pg.color = it.color;
                pg.codepoint = it.cp;
                pg.line = static_cast<int>(li);
                out.glyphs.push_back(pg);
            }
            penX += g.advance * scale;
            prev = it.cp;
        }
    }
    return out;
}

}  // namespace wg
