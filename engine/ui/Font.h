#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/ui/UiAtlas.h"

namespace wg {

// A TrueType font baked once into signed-distance glyphs, so one bake draws crisply at
// every size. Metrics are in pixels at bakeSize and scale linearly with the font size.
class Font {
public:
    struct Glyph {
        float advance = 0.0f;
        glm::vec2 offset{0.0f};  // top left of the quad from the pen, y down
        glm::vec2 size{0.0f};    // quad size; zero for blanks
        glm::vec4 uv{0.0f};
    };

    Font() { _missing.advance = _bakeSize * 0.55f; }

    static std::filesystem::path DefaultPath();

    // Bakes the printable Latin characters. On failure the font still measures text
    // (with plain fixed advances) but draws nothing.
    bool Load(const std::filesystem::path& file, UiAtlas& atlas, std::string* error = nullptr);
    bool loaded() const { return _loaded; }

    const Glyph& Find(char32_t codepoint) const;
    float Kerning(char32_t a, char32_t b) const;
    float bakeSize() const { return _bakeSize; }
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }  // negative, below the baseline
    float lineHeight() const { return _ascent - _descent + _lineGap; }

private:
    std::string _data;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kerning;
    Glyph _missing;
    float _bakeSize = 48.0f;
    float _ascent = 38.0f, _descent = -10.0f, _lineGap = 0.0f;
    bool _loaded = false;
};

}  // namespace wg
