/*
 * Turns an image's settings into builder calls. A picture is drawn alone and ends the drawing;
 * otherwise the shadow, the border and the fill go down in that order, all with the same fill
 * settings.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/IconRegistry.h"
#include "engine/ui/UiResources.h"

namespace wg {

Picture Picture::Named(std::string_view name) {
    const Icon icon = Icon::Find(name);
    return {icon, IconRegistry::TintOf(icon)};
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

UiRect Image::PictureRect(const UiRect& rect) const {
    if (!preserveAspect) return rect;
    // The largest centred square: a 200 by 100 rectangle gives 100 by 100, with 50 free at each
    // side.
    const float side = std::min(rect.Width(), rect.Height());
    const glm::vec2 c = rect.Center();
    return {c - side * 0.5f, c + side * 0.5f};
}

float Image::Radius(const UiRect& rect) const {
    switch (shape) {
        case ImageShape::Rect:
            return 0.0f;
        case ImageShape::Rounded:
            return cornerRadius;
        case ImageShape::Circle:
            return std::min(rect.Width(), rect.Height()) * 0.5f;
    }
    return 0.0f;
}

void Image::Draw(UiDrawContext& ctx, const UiRect& rect) const {
    const FillSpec f = fill();
    if (picture.icon) {
        const glm::vec4 c = color * picture.tint * ctx.tint;
        ctx.builder.Picture(PictureRect(rect), ctx.resources.IconUv(picture.icon), c, f);
        return;
    }
    const float radius = Radius(rect);
    if (shadowColor.w > 0.0f) {
        UiRect s{rect.min + shadowOffset, rect.max + shadowOffset};
        // Only the context's alpha is applied, so the shadow fades with the image but keeps its
        // own colour.
        ctx.builder.Solid(s, shadowColor * glm::vec4(1, 1, 1, ctx.tint.w), radius, f);
    }
    if (borderWidth > 0.0f && borderColor.w > 0.0f) {
        // The border is a full shape with the inner one laid over it, so a translucent color lets
        // the border colour show through.
        ctx.builder.Solid(rect, borderColor * ctx.tint, radius, f);
        const UiRect inner{rect.min + borderWidth, rect.max - borderWidth};
        if (inner.Width() > 0 && inner.Height() > 0) {
            // The inner fill follows the outer one's geometry, so it is cut by the same
            // polygon scaled to the inner rectangle.
            ctx.builder.Solid(inner, color * ctx.tint, std::max(0.0f, radius - borderWidth), f);
        }
        return;
    }
    ctx.builder.Solid(rect, color * ctx.tint, radius, f);
}

bool Image::Hit(const UiRect& rect, const glm::vec2& point) const {
    // The test covers the whole rectangle, including rounded-off corners and parts hidden by the
    // fill.
    const UiRect r = picture.icon ? PictureRect(rect) : rect;
    return r.Contains(point);
}

}  // namespace wg
