/*
 * Appends interface shapes to the shared vertex and index lists as triangle fans. Solid, Picture
 * and Glyph get their outline from FillPolygon and pass it to Fan with a mode of 1, 0 or 2, stored
 * in each vertex. Positions are transformed as they are added, so SetTransform must come before
 * the shapes it should affect.
 */
#include "engine/ui/UiMeshBuilder.h"

#include <algorithm>

namespace wg {

void UiMeshBuilder::SetTransform(const glm::mat3& canvasToPixels) {
    _toPixels = canvasToPixels;
    // The length of the x axis is the scale whatever the rotation; this assumes both axes scale
    // alike.
    _pixelScale = glm::length(glm::vec2(canvasToPixels[0]));
}

void UiMeshBuilder::Fan(const std::vector<glm::vec2>& points, const UiRect& rect, const glm::vec4& color,
                        float radius, float mode, const glm::vec4* uv) {
    if (points.size() < 3 || color.w <= 0.0f) return;
    const auto base = static_cast<std::uint32_t>(_out.vertices.size());
    const glm::vec2 centre = rect.Center();
    const glm::vec2 size = glm::max(rect.Size(), glm::vec2(1e-6f));
    const glm::vec2 half = rect.Size() * 0.5f * _pixelScale;
    // A radius beyond the shorter half side is cut: 50 on a 100 x 40 pixel box becomes 20.
    const float r = std::clamp(radius * _pixelScale, 0.0f, std::min(half.x, half.y));
    for (const glm::vec2& p : points) {
        UiVertex v;
        v.position = glm::vec2(_toPixels * glm::vec3(p, 1.0f));
        v.color = color;
        v.local = (p - centre) * _pixelScale;
        v.shape = {half.x, half.y, r, mode};
        if (uv) {
            const glm::vec2 f = (p - rect.min) / size;
            // Canvas y runs up while v0 is the top row, so f.y = 1 must give uv->y.
            v.uv = {uv->x + (uv->z - uv->x) * f.x, uv->w + (uv->y - uv->w) * f.y};
        }
        _out.vertices.push_back(v);
    }
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        _out.indices.push_back(base);
        _out.indices.push_back(base + i);
        _out.indices.push_back(base + i + 1);
    }
}

void UiMeshBuilder::Solid(const UiRect& rect, const glm::vec4& color, float radius, const FillSpec& fill) {
    Fan(FillPolygon(rect, fill), rect, color, radius, 1.0f, nullptr);
}

void UiMeshBuilder::Picture(const UiRect& rect, const glm::vec4& uv, const glm::vec4& color,
                            const FillSpec& fill) {
    Fan(FillPolygon(rect, fill), rect, color, 0.0f, 0.0f, &uv);
}

void UiMeshBuilder::Glyph(const UiRect& quad, const glm::vec4& uv, const glm::vec4& color, float dilate) {
    const auto first = _out.vertices.size();
    Fan(FillPolygon(quad, {}), quad, color, 0.0f, 2.0f, &uv);
    // Glyphs carry their threshold offset where shapes carry a corner radius.
    for (auto i = first; i < _out.vertices.size(); ++i)
        _out.vertices[i].shape.z = std::clamp(dilate, 0.0f, 0.45f);
}

}  // namespace wg
