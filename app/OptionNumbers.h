#pragma once

#include <charconv>
#include <string>

#include "engine/core/StdCompat.h"  // from_chars for float

namespace wg {

// Numbers given on the command line: a plain decimal and nothing else (no blanks, no sign "+", no
// hexadecimal such as "0x10", nothing beyond the range of the type).
template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

inline bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
    return ec == std::errc() && ptr == end;
}

}  // namespace wg
