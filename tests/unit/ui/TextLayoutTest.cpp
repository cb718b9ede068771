/*
 * Checks how a string becomes placed glyphs, and how tagged or raw text becomes coloured runs and
 * code points. The layout tests pass a string, a box and a style to LayoutText, then read the line
 * count and the quads of the returned glyphs. They share one font taken from UiResources, and a
 * test of its own asserts that it is loaded. The rich text tests call ParseRichText and DecodeUtf8
 * directly and need no font.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiResources.h"

namespace wg {
namespace {

const Font& TheFont() {
    return UiResources::Shared().font();
}

// Rebuilds one line from its glyphs in the order the layout stored them. A line without glyphs
// gives an empty string.
std::u32string Text(const TextLayout& layout, int line) {
    std::u32string s;
    for (const auto& g : layout.glyphs)
        if (g.line == line) s.push_back(g.codepoint);
    return s;
}

TEST(TextLayout, TheFontFromTheSystemIsBaked) {
    ASSERT_TRUE(TheFont().loaded()) << "fonts-dejavu-core provides the interface font";
    EXPECT_GT(TheFont().Find(U'W').advance, TheFont().Find(U'i').advance) << "a proportional font";
}

TEST(TextLayout, LineBreaksWrappingAndLongWords) {
    const UiRect box{{0, 0}, {400, 400}};
    TextStyle style;
    style.fontSize = 40;
    TextLayout layout = LayoutText(TheFont(), "Crit!\n15", box, style);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(Text(layout, 0), U"Crit!");
    EXPECT_EQ(Text(layout, 1), U"15");

    layout = LayoutText(TheFont(), "Spin blades around the hero that cut every enemy they touch", box, style);
    EXPECT_GT(layout.lineCount, 2);
    // Only the right edge is checked, with 2 units of slack, so a quad may end at 402 in this
    // 400-wide box.
    for (const auto& g : layout.glyphs) EXPECT_LE(g.quad.max.x, box.max.x + 2.0f) << char(g.codepoint);
    EXPECT_EQ(Text(layout, 0).front(), U'S');
    EXPECT_NE(Text(layout, 1).front(), U' ') << "the breaking blank is dropped";

    // A word wider than the box is broken rather than overflowing without end.
    layout = LayoutText(TheFont(), "WWWWWWWWWWWWWWWWWWWW", {{0, 0}, {200, 400}}, style);
    // Twenty letters without a blank leave no place to wrap, so a second line can only come from
    // breaking inside the word.
    EXPECT_GT(layout.lineCount, 1);

    style.wrap = false;
    layout = LayoutText(TheFont(), "Spin blades around the hero that cut every enemy", box, style);
    EXPECT_EQ(layout.lineCount, 1);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    const UiRect box{{100, 100}, {700, 500}};
    TextStyle style;
    style.fontSize = 50;
    struct Case {
        TextAlign align;
        float left, right;  // -1 when not pinned
    };
    // A negative marker works because both edges of the box, 100 and 700, are positive and the
    // checks below skip values under 0.
    const float none = -1;
    const Case cases[] = {
        {TextAlign::UpperLeft, 100, none},
        {TextAlign::MiddleCenter, none, none},
        {TextAlign::LowerRight, none, 700},
    };
    for (const Case& c : cases) {
        style.align = c.align;
        const TextLayout layout = LayoutText(TheFont(), "WAVE 3", box, style);
        // The extremes start inverted, so the first glyph replaces both of them.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& g : layout.glyphs) {
            lo = std::min(lo, g.quad.min.x);
            hi = std::max(hi, g.quad.max.x);
        }
        if (c.left >= 0) {
            EXPECT_NEAR(lo, c.left, 8.0f);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(hi, c.right, 8.0f);
        }
        if (c.align == TextAlign::MiddleCenter) {
            // The box runs from x 100 to 700, so its middle is (100 + 700) / 2 = 400.
            EXPECT_NEAR((lo + hi) * 0.5f, 400.0f, 4.0f);
        }
        // Lines stay inside the box vertically.
        for (const auto& g : layout.glyphs) {
            EXPECT_LE(g.quad.max.y, box.max.y + 6.0f);
            EXPECT_GE(g.quad.min.y, box.min.y - 6.0f);
        }
    }
}

TEST(RichText, ColourTagsNestAndBadTagsShowAsTyped) {
    const glm::vec4 white(1.0f);
    auto runs = ParseRichText("Deal <color=#FF0000>+20%</color> damage", white, true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, U"+20%");
    EXPECT_EQ(runs[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(runs[2].color, white);

    // A closing tag returns to the enclosing colour: a is yellow, b is green with alpha 0x80,
    // which is 128 / 255, and c is yellow again.
    runs = ParseRichText("<color=yellow>a<color=#00FF0080>b</color>c</color>", white, true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[1].color.w, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[2].color, runs[0].color);

    // #XYZ is not a hex colour, so its tag opens nothing and the close has nothing to end. It all
    // stays in one white run.
    runs = ParseRichText("a < b <color=#XYZ>c</color>", white, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, U"a < b <color=#XYZ>c</color>") << "unknown tags are text; a stray close is too";

    runs = ParseRichText("<color=red>x</color>", white, false);
    EXPECT_EQ(runs[0].text, U"<color=red>x</color>") << "rich text off shows tags";
}

TEST(RichText, DecodesUtf8AndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8("Lvl.\xC3\xA9\xE2\x80\xA6"), U"Lvl.\u00E9\u2026");
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. The byte 0xFF cannot occur in UTF-8, so it becomes one U+FFFD and decoding goes on with
    // b.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    // A three-byte sequence cut off after two bytes gives a single replacement character, not one
    // for each byte.
    EXPECT_EQ(DecodeUtf8("a\xE2\x80"), U"a\uFFFD");
}

}  // namespace
}  // namespace wg
