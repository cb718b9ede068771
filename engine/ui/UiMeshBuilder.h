#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UiRect.h"

namespace wg {

// Turns interface shapes given in canvas units (y up) into screen-pixel triangles
// (y down) for the one interface draw call.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiGeometry& out) : _out(out) {}

    // canvasToPixels maps canvas points to pixels; it may scale and rotate.
    void SetTransform(const glm::mat3& canvasToPixels);

    // A rectangle with rounded corners (radius in canvas units) drawn by distance in the
    // fragment shader, so edges stay smooth at any scale; the fill clips it.
    void Solid(const UiRect& rect, const glm::vec4& color, float radius, const FillSpec& fill = {});
    // A rectangle of the atlas (uv as u0, v0 top, u1, v1 bottom).
    void Picture(const UiRect& rect, const glm::vec4& uv, const glm::vec4& color, const FillSpec& fill = {});
    // A signed-distance glyph; dilate (0..0.45) thickens it, for outlines and shadows.
    void Glyph(const UiRect& quad, const glm::vec4& uv, const glm::vec4& color, float dilate = 0.0f);

private:
    void Fan(const std::vector<glm::vec2>& points, const UiRect& rect, const glm::vec4& color, float radius,
             float mode, const glm::vec4* uv);

    UiGeometry& _out;
    glm::mat3 _toPixels{1.0f};
    float _pixelScale = 1.0f;
};

}  // namespace wg
