#pragma once

#include <span>

#include <glm/glm.hpp>

namespace wg {

// How the things a player must read at a glance look: what can be picked up, what is
// about to hurt him, and his own health running out. Each kind differs from the
// others by its shape and its brightness, not by hue alone, so that a player who
// cannot tell red from green (or blue from yellow) still reads them apart: pickups
// float with a steady glow in shapes of their own, an attack warning is a bright
// ring of dashes on the ground that swells and shrinks, and low health darkens the
// edges of the screen and beats a heart beside the health bar.
enum class SignalKind { Pickup, AttackWarning, LowHealth };
enum class SignalShape { Cube, Disc, Diamond, Flask, DashedRing, EdgeFrame };

struct SignalLook {
    const char* name;
    SignalKind kind;
    SignalShape shape;
    glm::vec4 color;
    bool pulses;  // it beats (size or strength) instead of holding still
};

enum class ColorVision { Typical, Protanopia, Deuteranopia, Tritanopia };

namespace SignalLooks {

inline constexpr SignalLook kExperience{
    "experience gem", SignalKind::Pickup, SignalShape::Cube, {0.239f, 0.863f, 0.592f, 1.0f}, false};
inline constexpr SignalLook kCoin{
    "coin", SignalKind::Pickup, SignalShape::Disc, {0.961f, 0.773f, 0.259f, 1.0f}, false};
inline constexpr SignalLook kGem{
    "gem", SignalKind::Pickup, SignalShape::Diamond, {0.941f, 0.376f, 0.69f, 1.0f}, false};
inline constexpr SignalLook kPotion{
    "potion", SignalKind::Pickup, SignalShape::Flask, {1.0f, 0.353f, 0.353f, 1.0f}, false};
inline constexpr SignalLook kAttackWarning{
    "attack warning", SignalKind::AttackWarning, SignalShape::DashedRing, {1.0f, 0.96f, 0.86f, 1.0f}, true};
inline constexpr SignalLook kLowHealth{
    "low health", SignalKind::LowHealth, SignalShape::EdgeFrame, {0.239f, 0.0f, 0.031f, 1.0f}, true};

std::span<const SignalLook> All();

// The colour as a viewer with that colour vision sees it (linear-light simulation of
// the full deficiency), in sRGB 0..1.
glm::vec3 Seen(glm::vec3 srgb, ColorVision vision);
// Relative luminance (0 black to 1 white) of an sRGB colour.
float Luminance(glm::vec3 srgb);

}  // namespace SignalLooks

}  // namespace wg
