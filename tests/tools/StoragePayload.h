#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wg::test {

// The contents written for value n by the storage crash test: a header, a
// body whose length depends on n, and a trailer, so that a torn or mixed
// file can never pass for a whole one.
inline std::string StoragePayload(std::int64_t n) {
    std::string text = "value " + std::to_string(n) + "\n";
    const std::size_t lines = static_cast<std::size_t>(n % 16) * 12 + 1;
    const char fill = static_cast<char>('a' + n % 26);
    for (std::size_t i = 0; i < lines; ++i) text += std::string(80, fill) + "\n";
    text += "end " + std::to_string(n) + "\n";
    return text;
}

// The value whose payload `text` is exactly, or no value.
inline std::optional<std::int64_t> ParseStoragePayload(std::string_view text) {
    if (text.substr(0, 6) != "value ") return std::nullopt;
    std::int64_t n = 0;
    std::size_t i = 6;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 1'000'000'000) {
        n = n * 10 + (text[i] - '0');
        ++i;
    }
    if (text != StoragePayload(n)) return std::nullopt;
    return n;
}

}  // namespace wg::test
