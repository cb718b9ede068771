#pragma once

// The pieces the replay file's writer and reader share: its records, its limits, and the
// little-endian, varint and zigzag forms of its numbers. Only game/replay/ReplayFile*.cpp
// includes it.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/StateHash.h"

namespace wg::replaybytes {

// Bits of a number as they lie in memory, and back (std::bit_cast, which the web's
// library lacks).
template <class To, class From>
To BitsAs(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

inline constexpr char kMagic[8] = {'W', 'G', 'R', 'E', 'P', 'L', 'A', 'Y'};

// The records of the body; docs/replays.md lists them with their fields.
enum Op : std::uint8_t {
    kFrameSame = 0x01,    // dt as the frame before
    kFrameMicros = 0x02,  // dt in whole microseconds, as a change from the last such dt
    kFrameFloat = 0x03,   // dt as a 32-bit float
    kStepNone = 0x10,     // a step in which the stick was not read
    kStepSame = 0x11,     // a step reading what the last reading read
    kStepStick = 0x12,    // a step reading something new, as changes from the last reading
    kNewFrame = 0x40,     // on a step: a frame with the dt of the frame before begins first
    kFrameNear = 0x80,    // 0x80 | (change + 64): dt a change of -64..63 tenths of a millisecond
    kAction = 0x20,       // 0x20 | kind << 2 | phase (0x20..0x2F)
    kCheckpoint = 0x30,
    kEnd = 0x7F,
};

constexpr std::size_t kMaxText = 1 << 16;
constexpr std::int64_t kMaxMicros = 3600000000LL;  // an hour: no frame is longer
constexpr std::size_t kMaxParts = 64;

inline std::uint64_t Checksum(const char* data, std::size_t size) {
    StateHash hash;
    hash.AddBytes(data, size);
    return hash.value();
}

inline std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

inline std::int64_t UnZigZag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// The dt in whole microseconds when it is exactly such a value, as the window's loop gives.
inline std::optional<std::int64_t> WholeMicros(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f || dt > 3600.0f) return std::nullopt;
    const auto micros = static_cast<std::int64_t>(std::llround(static_cast<double>(dt) * 1e6));
    if (static_cast<float>(static_cast<double>(micros) / 1e6) != dt) return std::nullopt;
    return micros;
}

inline float FromMicros(std::int64_t micros) {
    return static_cast<float>(static_cast<double>(micros) / 1e6);
}

// The dt in whole tenths of a millisecond when it is exactly such a value, as the
// window's loop gives.
inline std::optional<std::int64_t> WholeTenths(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f || dt > 3600.0f) return std::nullopt;
    const auto tenths = static_cast<std::int64_t>(std::llround(static_cast<double>(dt) * 1e4));
    if (static_cast<float>(static_cast<double>(tenths) / 1e4) != dt) return std::nullopt;
    return tenths;
}

class Out {
public:
    explicit Out(std::string& bytes) : _bytes(bytes) {}
    void Byte(std::uint8_t b) { _bytes.push_back(static_cast<char>(b)); }
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Signed(std::int64_t v) { Varint(ZigZag(v)); }
    void U16(std::uint16_t v) {
        Byte(static_cast<std::uint8_t>(v));
        Byte(static_cast<std::uint8_t>(v >> 8));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void F32(float v) {
        const auto bits = BitsAs<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void F64(double v) { U64(BitsAs<std::uint64_t>(v)); }
    void Text(std::string_view s) {
        Varint(s.size());
        _bytes.append(s);
    }

private:
    std::string& _bytes;
};

}  // namespace wg::replaybytes
