#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace wg {

// Colours are linear-ish RGBA floats in 0..1; Rgb() reads the 0xRRGGBB form designers write.
constexpr glm::vec4 Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline glm::vec4 Shade(const glm::vec4& c, float factor) {
    return {glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.w};
}

}  // namespace wg
