/*
 * Bakes a fixed set of characters from a TrueType file into the shared atlas as signed-distance
 * images, and answers glyph and kerning lookups from tables. Load fills both tables in pixels at
 * the bake size; Find and Kerning then only read them, with fallbacks for what was not baked.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace wg {

namespace {
// Each glyph image gets 6 pixels of margin, and 128 marks the outline. The distance scale of 128 /
// 6, about 21.3 per pixel, makes the value reach 0 just at the margin's outer edge.
constexpr int kPadding = 6;
constexpr unsigned char kOnEdge = 128;

std::vector<char32_t> BakedCharacters() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
    // Starts at 0xA0 because 127 to 0x9F are control codes.
    for (char32_t c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
    for (char32_t c :
         {U'\u2013', U'\u2014', U'\u2022', U'\u2026', U'\u00D7', U'\u2190', U'\u2192', U'\u2605'})
        cps.push_back(c);
    return cps;
}
}  // namespace

std::filesystem::path Font::DefaultPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

bool Font::Load(const std::filesystem::path& file, UiAtlas& atlas, std::string* error) {
    _missing = {};
    // Set before the first early return, so text can still be measured after a failed load: 48 *
    // 0.55 gives 26.4 pixels per character.
    _missing.advance = _bakeSize * 0.55f;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open font " + file.string();
        return false;
    }
    _data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    const auto* bytes = reinterpret_cast<const unsigned char*>(_data.data());
    // The size test comes first, so stb_truetype is not handed a file too short for its 12-byte
    // header.
    if (_data.size() < 12 || !stbtt_InitFont(&info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
        if (error) *error = "not a TrueType font: " + file.string();
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, _bakeSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * scale;
    _descent = static_cast<float>(descent) * scale;
    _lineGap = static_cast<float>(lineGap) * scale;

    const auto characters = BakedCharacters();
    std::vector<std::uint8_t> rgba;
    for (char32_t cp : characters) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        // Index 0 means the font lacks the character. Skipping it lets Find fall back on _missing;
        // the space is kept regardless for its advance.
        if (index == 0 && cp != U' ') continue;
        Glyph g;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        g.advance = static_cast<float>(advance) * scale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge,
                                               static_cast<float>(kOnEdge) / kPadding, &w, &h, &xoff, &yoff);
        if (sdf && w > 0 && h > 0) {
            glm::ivec2 at;
            // When the atlas has no room, the glyph keeps its advance but a zero size, so it takes
            // up space without being drawn.
            if (atlas.Allocate(w, h, at)) {
                rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
                // The distance goes into alpha over plain white.
                for (int i = 0; i < w * h; ++i) rgba[static_cast<std::size_t>(i) * 4 + 3] = sdf[i];
                atlas.Blit(at, w, h, rgba.data());
                g.uv = atlas.UvOf(at, w, h);
                g.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
                g.size = {static_cast<float>(w), static_cast<float>(h)};
            }
        }
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        _glyphs[cp] = g;
    }
    for (char32_t a : characters) {
        for (char32_t b : characters) {
            if (a > 127 || b > 127) continue;
            const int k = stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
            // The first character fills the upper 32 bits and the second the lower, so "AV" and
            // "VA" are separate entries. Kerning must build its key the same way.
            if (k != 0) _kerning[(static_cast<std::uint64_t>(a) << 32) | b] = static_cast<float>(k) * scale;
        }
    }
    // Unknown characters show as a question mark if the font has one, otherwise as a blank of
    // fixed advance.
    if (auto it = _glyphs.find(U'?'); it != _glyphs.end()) _missing = it->second;
    _loaded = true;
    return true;
}

const Font::Glyph& Font::Find(char32_t codepoint) const {
    auto it = _glyphs.find(codepoint);
    return it != _glyphs.end() ? it->second : _missing;
}

float Font::Kerning(char32_t a, char32_t b) const {
    auto it = _kerning.find((static_cast<std::uint64_t>(a) << 32) | b);
    return it != _kerning.end() ? it->second : 0.0f;
}

}  // namespace wg
