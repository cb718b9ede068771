/*
 * Turns UTF-8 text with colour tags into runs of code points that share one colour. ParseRichText
 * decodes the whole string first, then walks the code points with a stack of open colours whose
 * top paints the text. The value of an opening tag goes through ParseColor, and a tag it refuses
 * stays in the text. Malformed bytes become U+FFFD instead of failing the call.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace wg {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could pass the ASCII test
        // below.
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
            // own: C3 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool ParseColor(std::string_view text, glm::vec4& out) {
    static const std::array<std::pair<std::string_view, glm::vec4>, 10> named{{
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
    }};
    for (const auto& [name, color] : named)
        if (text == name) {
            out = color;
            return true;
        }
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    // Alpha stays 1 for the seven-character form. #FF8000 gives 255, 128 and 0, so about 1, 0.5
    // and 0; out is written only once all digits have parsed.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hex(text[i + 1]), lo = i + 2 < text.size() ? hex(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<TextRun> ParseRichText(std::string_view utf8, const glm::vec4& baseColor, bool richText) {
    std::vector<TextRun> runs;
    const std::u32string text = DecodeUtf8(utf8);
    // The base colour stays at the bottom and is not popped, so back() is valid throughout.
    std::vector<glm::vec4> stack{baseColor};
    auto append = [&](char32_t c) {
        // A run opens only when a character arrives in a new colour, so an empty pair of tags
        // leaves no run.
        if (runs.empty() || runs.back().color != stack.back()) runs.push_back({{}, stack.back()});
        runs.back().text.push_back(c);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == U'<') {
            const std::size_t close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag;
                bool ascii = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    // The narrowing below could turn U+0163 into 'c', so a tag with wide
                    // characters is not matched.
                    if (text[k] > 127) ascii = false;
                    tag.push_back(static_cast<char>(text[k]));
                }
                glm::vec4 color;
                if (ascii && tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    if (ParseColor(value, color)) {
                        stack.push_back(color);
                        i = close;
                        continue;
                    }
                } else if (ascii && tag == "/color" && stack.size() > 1) {
                    stack.pop_back();
                    i = close;
                    continue;
                }
            }
        }
        // A '<' that opens no valid tag also lands here: only that character is added and the scan
        // resumes right after it, so a real tag further on still works.
        append(text[i]);
    }
    return runs;
}

}  // namespace wg
