#pragma once

#include <glm/glm.hpp>

#include "engine/render/RenderTypes.h"

namespace wg {

// The one texture the interface samples: font glyphs and built-in icons packed in
// shelves, so the whole interface draws with a single texture bind.
class UiAtlas {
public:
    explicit UiAtlas(int width = 1024, int height = 1024);

    // Reserves a w x h block (plus a one-texel gutter). False when full.
    bool Allocate(int w, int h, glm::ivec2& topLeft);
    void Blit(const glm::ivec2& topLeft, int w, int h, const std::uint8_t* rgba);
    // (u0, v0, u1, v1) of a block; v0 is its top row.
    glm::vec4 UvOf(const glm::ivec2& topLeft, int w, int h) const;

    AtlasImage& image() { return _image; }
    const AtlasImage& image() const { return _image; }
    // A texel that is opaque white, for solid shapes that sample the atlas.
    glm::vec2 WhiteUv() const { return _white; }

private:
    AtlasImage _image;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    glm::vec2 _white{0.0f};
};

}  // namespace wg
