/*
 * Packs small images into one RGBA texture, left to right along shelves that follow each other
 * down the image. Allocate reserves a block, Blit copies pixels into it and UvOf gives its texture
 * coordinates. Blocks are not freed, and the constructor takes the first one for the white texel.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cstring>

namespace wg {

UiAtlas::UiAtlas(int width, int height) {
    _image.width = width;
    _image.height = height;
    _image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    glm::ivec2 at;
    if (Allocate(4, 4, at)) {
        std::uint8_t white[4 * 4 * 4];
        std::memset(white, 255, sizeof white);
        Blit(at, 4, 4, white);
        // Two texels in from each edge is the block's centre, so a filtered sample there stays
        // white.
        _white = (glm::vec2(at) + 2.0f) / glm::vec2(width, height);
    }
}

bool UiAtlas::Allocate(int w, int h, glm::ivec2& topLeft) {
    const int gw = w + 2, gh = h + 2;
    if (gw > _image.width) return false;
    // With a width of 1024 and 1000 used, a block 30 wide needs 32 and opens a new shelf below the
    // tallest block of this one.
    if (_shelfX + gw > _image.width) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + gh > _image.height) return false;
    topLeft = {_shelfX + 1, _shelfY + 1};
    _shelfX += gw;
    _shelfHeight = std::max(_shelfHeight, gh);
    return true;
}

// The block must lie inside the image; source rows are tightly packed.
void UiAtlas::Blit(const glm::ivec2& topLeft, int w, int h, const std::uint8_t* rgba) {
    for (int y = 0; y < h; ++y) {
        const std::size_t dst =
            (static_cast<std::size_t>(topLeft.y + y) * static_cast<std::size_t>(_image.width) +
             static_cast<std::size_t>(topLeft.x)) *
            4;
        std::memcpy(&_image.rgba[dst], rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                    static_cast<std::size_t>(w) * 4);
    }
    ++_image.revision;
}

glm::vec4 UiAtlas::UvOf(const glm::ivec2& topLeft, int w, int h) const {
    const glm::vec2 size(static_cast<float>(_image.width), static_cast<float>(_image.height));
    return {static_cast<float>(topLeft.x) / size.x, static_cast<float>(topLeft.y) / size.y,
            static_cast<float>(topLeft.x + w) / size.x, static_cast<float>(topLeft.y + h) / size.y};
}

}  // namespace wg
