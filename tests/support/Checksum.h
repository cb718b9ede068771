#pragma once

#include <cstddef>
#include <cstdint>

namespace wg::test {

// FNV-1a over raw bytes: a short, stable fingerprint of pixels or samples.
inline std::uint64_t Checksum(const void* data, std::size_t size) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace wg::test
