#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace wg {

// A piece of text in one colour.
struct TextRun {
    std::u32string text;
    glm::vec4 color{1.0f};
};

std::u32string DecodeUtf8(std::string_view utf8);

// Splits text into coloured runs. With rich text on, <color=#RRGGBB>, <color=#RRGGBBAA>
// and a few named colours (<color=red>) open a colour that </color> closes; nesting
// works; a tag that does not parse is shown as typed.
std::vector<TextRun> ParseRichText(std::string_view utf8, const glm::vec4& baseColor, bool richText);

bool ParseColor(std::string_view text, glm::vec4& out);

}  // namespace wg
