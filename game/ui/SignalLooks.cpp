/*
 * Lists the game's signal looks and gives the colour maths to compare them. Seen decodes sRGB to
 * linear light, applies the matrix for the kind of vision and encodes the result again; Luminance
 * weighs the same decoded channels. Both need the decoding first, as their factors hold for linear
 * light only.
 */
#include "game/ui/SignalLooks.h"

#include <algorithm>
#include <cmath>

namespace wg::SignalLooks {

namespace {

constexpr SignalLook kAll[] = {kExperience, kCoin, kGem, kPotion, kAttackWarning, kLowHealth};

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToSrgb(float c) {
    // The matrices can leave the range: pure green under protanopia gives a red of 1.052583, which
    // is cut to 1.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Full-severity simulation matrices (Machado, Oliveira and Fernandes) on linear RGB,
// rows as they are written.
glm::mat3 Simulation(ColorVision vision) {
    switch (vision) {
        case ColorVision::Protanopia:
            // glm fills a matrix column by column, so the transpose turns the written rows back
            // into rows.
            return glm::transpose(glm::mat3(0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f,
                                            -0.003882f, -0.048116f, 1.051998f));
        case ColorVision::Deuteranopia:
            return glm::transpose(glm::mat3(0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f,
                                            -0.011820f, 0.042940f, 0.968881f));
        case ColorVision::Tritanopia:
            return glm::transpose(glm::mat3(1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f,
                                            0.147602f, 0.004733f, 0.691367f, 0.303900f));
        case ColorVision::Typical:
            break;
    }
    return glm::mat3(1.0f);
}

}  // namespace

std::span<const SignalLook> All() {
    return kAll;
}

glm::vec3 Seen(glm::vec3 srgb, ColorVision vision) {
    const glm::vec3 linear{ToLinear(srgb.x), ToLinear(srgb.y), ToLinear(srgb.z)};
    const glm::vec3 seen = Simulation(vision) * linear;
    return {ToSrgb(seen.x), ToSrgb(seen.y), ToSrgb(seen.z)};
}

float Luminance(glm::vec3 srgb) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126f * ToLinear(srgb.x) + 0.7152f * ToLinear(srgb.y) + 0.0722f * ToLinear(srgb.z);
}

}  // namespace wg::SignalLooks
