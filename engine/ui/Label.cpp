/*
 * Lays text out for a rectangle, shrinking it if asked, and emits its glyphs in layers. Shadow,
 * outline and face each take a full pass over the glyphs, so no glyph's rim covers its neighbour's
 * face.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiResources.h"

namespace wg {

TextLayout Label::Layout(const Font& font, const UiRect& rect) const {
    TextStyle style;
    style.fontSize = fontSize;
    style.color = color;
    style.align = alignment;
    style.wrap = wrap;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    const std::string& shown = shownText();
    TextLayout layout = LayoutText(font, shown, rect, style);
    // Each step takes 8 percent off, from 40 to 36.8 and so on, and stops at minFontSize even if
    // the text still overflows. Half a unit of overflow is tolerated, and fontSize itself stays
    // unchanged.
    while (autoShrink && style.fontSize > minFontSize &&
           (layout.height > rect.Height() + 0.5f || layout.width > rect.Width() + 0.5f)) {
        style.fontSize = std::max(minFontSize, style.fontSize * 0.92f);
        layout = LayoutText(font, shown, rect, style);
    }
    return layout;
}

void Label::Draw(UiDrawContext& ctx, const UiRect& rect) const {
    if (shownText().empty()) return;
    const TextLayout layout = Layout(ctx.resources.font(), rect);
    if (shadowColor.w > 0.0f) {
        // The label's own alpha counts too, so the shadow fades with the text.
        const glm::vec4 c = shadowColor * glm::vec4(1, 1, 1, ctx.tint.w * color.w);
        for (const PlacedGlyph& g : layout.glyphs)
            ctx.builder.Glyph({g.quad.min + shadowOffset, g.quad.max + shadowOffset}, g.uv, c, outlineWidth);
    }
    if (outlineColor.w > 0.0f) {
        const glm::vec4 c = outlineColor * glm::vec4(1, 1, 1, ctx.tint.w * color.w);
        for (const PlacedGlyph& g : layout.glyphs) ctx.builder.Glyph(g.quad, g.uv, c, outlineWidth);
    }
    for (const PlacedGlyph& g : layout.glyphs) ctx.builder.Glyph(g.quad, g.uv, g.color * ctx.tint);
}

}  // namespace wg
