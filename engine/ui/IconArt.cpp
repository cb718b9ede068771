/*
 * Paints each built-in picture from a few flat shapes. Coordinates run from 0 to 1 across the
 * picture with y pointing down, so negative angles lie in the upper half. PaintIcon picks the
 * shapes by icon, and their order matters: later shapes cover earlier ones, which is how rims,
 * highlights and cut-out details come about. StarPoints and Speaker supply outlines that several
 * pictures share.
 */
#include "engine/ui/IconArt.h"

#include <array>
#include <cmath>

#include "engine/render/Color.h"

namespace wg {

namespace {

constexpr float kPi = 3.14159265f;
using V = glm::vec2;

const glm::vec4 kWhite = Rgb(0xFFFFFF);
// Used for dark details laid over lighter shapes, such as the door, the keyhole and the eye
// sockets.
const glm::vec4 kOutline = Rgb(0x2B2140);
// The golds are shared by the coin, star, lock, sword, chest and trophy, so a change here
// recolours them all.
const glm::vec4 kGold = Rgb(0xFFC531);
const glm::vec4 kGoldDark = Rgb(0xD98A0B);
const glm::vec4 kGoldLight = Rgb(0xFFE680);

// Gives ten corners, 36 degrees apart, alternating between the outer and inner radius. The first
// angle is -90 degrees, which points up: with centre (0.5, 0.54) and outer radius 0.47 the top tip
// is at y = 0.07.
std::vector<V> StarPoints(V c, float outer, float inner) {
    std::vector<V> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(c + V(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}

// Ends at x = 0.52, leaving the right side free for the sound waves or the cross.
void Speaker(IconPainter& p) {
    p.Polygon({{0.14f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.14f, 0.62f}}, kWhite);
}

}  // namespace

void PaintIcon(Icon icon, IconPainter& p) {
    const V c(0.5f, 0.5f);
    switch (icon) {
        // Neither value stands for a picture, so nothing is painted.
        case Icon::None:
        case Icon::Count: break;
        case Icon::Coin:
            // The disc of radius 0.46 under one of 0.39 leaves a dark rim 0.07 wide.
            p.Circle(c, 0.46f, kGoldDark);
            p.Circle(c, 0.39f, kGold);
            p.Ring(c, 0.3f, 0.04f, kGoldDark);
            p.RoundedBox({0.44f, 0.3f}, {0.56f, 0.7f}, 0.05f, kGoldDark);
            // From -2.6 to -1.7 radians is the upper left, where the other highlights tend to sit
            // as well.
            p.Arc(c, 0.36f, 0.05f, -2.6f, -1.7f, kGoldLight);
            break;
        case Icon::Gem: {
            const glm::vec4 deep = Rgb(0xB0249E), mid = Rgb(0xE83DCB), light = Rgb(0xFF9CEE);
            p.Polygon({{0.28f, 0.14f}, {0.72f, 0.14f}, {0.92f, 0.38f}, {0.5f, 0.9f}, {0.08f, 0.38f}}, deep);
            p.Polygon({{0.32f, 0.2f}, {0.68f, 0.2f}, {0.84f, 0.38f}, {0.5f, 0.8f}, {0.16f, 0.38f}}, mid);
            // The facets reuse corners of the middle polygon, such as (0.16, 0.38) and (0.5, 0.8).
            // Move them together, or gaps show between the colours.
            p.Polygon({{0.32f, 0.2f}, {0.5f, 0.2f}, {0.4f, 0.38f}, {0.16f, 0.38f}}, light);
            p.Polygon({{0.16f, 0.38f}, {0.4f, 0.38f}, {0.5f, 0.8f}}, Rgb(0xD22FB8));
            break;
        }
        case Icon::Heart: {
            const glm::vec4 red = Rgb(0xF03E5A);
            // The circles overlap in the middle, as 0.31 + 0.22 = 0.53 passes 0.69 - 0.22 = 0.47,
            // and the triangle in the same red fills in below, so the three read as one shape.
            p.Circle({0.31f, 0.36f}, 0.22f, red);
            p.Circle({0.69f, 0.36f}, 0.22f, red);
            p.Polygon({{0.1f, 0.42f}, {0.9f, 0.42f}, {0.5f, 0.9f}}, red);
            p.Circle({0.28f, 0.3f}, 0.07f, Rgb(0xFF9AA8));
            break;
        }
        case Icon::Star:
            // The centre sits at 0.54 because a five-pointed star reaches further up than down:
            // this one spans about 0.07 to 0.92, nearly even margins.
            p.Polygon(StarPoints({0.5f, 0.54f}, 0.47f, 0.2f), kGoldDark);
            p.Polygon(StarPoints({0.5f, 0.54f}, 0.38f, 0.16f), kGold);
            p.Polygon({{0.5f, 0.2f}, {0.56f, 0.42f}, {0.44f, 0.42f}}, kGoldLight);
            break;
        case Icon::StarEmpty:
            // Same geometry as the full star, so swapping one for the other shifts nothing.
            p.Polygon(StarPoints({0.5f, 0.54f}, 0.47f, 0.2f), Rgb(0x3A3350));
            p.Polygon(StarPoints({0.5f, 0.54f}, 0.38f, 0.16f), Rgb(0x6B6484));
            break;
        case Icon::Energy:
            p.Polygon({{0.58f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.96f}, {0.82f, 0.4f}, {0.54f, 0.4f}},
                      Rgb(0xE08A00));
            // A smaller bolt inside the first, leaving the darker colour as an edge.
            p.Polygon({{0.56f, 0.14f}, {0.28f, 0.5f}, {0.52f, 0.5f}, {0.45f, 0.82f}, {0.72f, 0.46f}, {0.5f, 0.46f}},
                      Rgb(0xFFD43B));
            break;
        case Icon::Xp:
            p.Polygon({{0.5f, 0.06f}, {0.86f, 0.5f}, {0.5f, 0.94f}, {0.14f, 0.5f}}, Rgb(0x1E9E52));
            p.Polygon({{0.5f, 0.16f}, {0.76f, 0.5f}, {0.5f, 0.84f}, {0.24f, 0.5f}}, Rgb(0x45E08A));
            // Lightens the upper left quarter of the inner diamond, sharing its top and left
            // corners.
            p.Polygon({{0.5f, 0.16f}, {0.5f, 0.5f}, {0.24f, 0.5f}}, Rgb(0xA8FFCB));
            break;
        case Icon::Pause:
            // The bars mirror each other about x = 0.5, each 0.18 wide.
            p.RoundedBox({0.24f, 0.18f}, {0.42f, 0.82f}, 0.06f, kWhite);
            p.RoundedBox({0.58f, 0.18f}, {0.76f, 0.82f}, 0.06f, kWhite);
            break;
        case Icon::Play: p.Polygon({{0.28f, 0.16f}, {0.84f, 0.5f}, {0.28f, 0.84f}}, kWhite); break;
        case Icon::SoundOn:
            Speaker(p);
            // Both waves share a centre and open 0.9 radians above and below the horizontal, to
            // the right of the speaker.
            p.Arc({0.5f, 0.5f}, 0.24f, 0.07f, -0.9f, 0.9f, kWhite);
            p.Arc({0.5f, 0.5f}, 0.4f, 0.07f, -0.9f, 0.9f, kWhite);
            break;
        case Icon::SoundOff:
            Speaker(p);
            p.Line({0.62f, 0.36f}, {0.88f, 0.64f}, 0.09f, kWhite);
            p.Line({0.88f, 0.36f}, {0.62f, 0.64f}, 0.09f, kWhite);
            break;
        case Icon::Home:
            p.Polygon({{0.5f, 0.1f}, {0.92f, 0.48f}, {0.08f, 0.48f}}, kWhite);
            // The walls start at 0.44, above the roof's base at 0.48, so no seam shows between
            // them.
            p.RoundedBox({0.2f, 0.44f}, {0.8f, 0.88f}, 0.04f, kWhite);
            p.RoundedBox({0.42f, 0.6f}, {0.58f, 0.88f}, 0.03f, kOutline);
            break;
        case Icon::Check:
            // Both strokes meet at (0.4, 0.76); the joint must stay common to the two lines.
            p.Line({0.16f, 0.52f}, {0.4f, 0.76f}, 0.16f, kWhite);
            p.Line({0.4f, 0.76f}, {0.84f, 0.26f}, 0.16f, kWhite);
            break;
        case Icon::Cross:
            p.Line({0.22f, 0.22f}, {0.78f, 0.78f}, 0.16f, kWhite);
            p.Line({0.78f, 0.22f}, {0.22f, 0.78f}, 0.16f, kWhite);
            break;
        case Icon::Plus:
            p.RoundedBox({0.4f, 0.14f}, {0.6f, 0.86f}, 0.06f, kWhite);
            p.RoundedBox({0.14f, 0.4f}, {0.86f, 0.6f}, 0.06f, kWhite);
            break;
        case Icon::ArrowLeft:
            p.Line({0.64f, 0.16f}, {0.3f, 0.5f}, 0.16f, kWhite);
            p.Line({0.3f, 0.5f}, {0.64f, 0.84f}, 0.16f, kWhite);
            break;
        case Icon::ArrowRight:
            // The left arrow with each x replaced by 1 - x: 0.64 becomes 0.36 and 0.3 becomes 0.7.
            p.Line({0.36f, 0.16f}, {0.7f, 0.5f}, 0.16f, kWhite);
            p.Line({0.7f, 0.5f}, {0.36f, 0.84f}, 0.16f, kWhite);
            break;
        case Icon::Lock:
            // A full ring is drawn first; the body, starting at y = 0.42, hides its lower part and
            // leaves the shackle.
            p.Ring({0.5f, 0.4f}, 0.24f, 0.08f, Rgb(0xB8BCCB));
            p.RoundedBox({0.18f, 0.42f}, {0.82f, 0.92f}, 0.08f, kGoldDark);
            p.RoundedBox({0.22f, 0.46f}, {0.78f, 0.88f}, 0.06f, kGold);
            p.Circle({0.5f, 0.62f}, 0.07f, kOutline);
            p.RoundedBox({0.46f, 0.64f}, {0.54f, 0.8f}, 0.02f, kOutline);
            break;
        case Icon::Clock:
            p.Circle(c, 0.44f, kWhite);
            p.Circle(c, 0.36f, Rgb(0x3B4A7A));
            // Both hands start at the centre and differ in length: 0.26 for the upright one, about
            // 0.21 for the other.
            p.Line(c, {0.5f, 0.24f}, 0.08f, kWhite);
            p.Line(c, {0.7f, 0.56f}, 0.08f, kWhite);
            break;
        case Icon::Sword:
            p.Polygon({{0.84f, 0.08f}, {0.92f, 0.16f}, {0.4f, 0.68f}, {0.32f, 0.6f}}, Rgb(0xD9E2F0));
            // Covers half of the blade along its length: (0.88, 0.12) and (0.36, 0.64) are the
            // midpoints of the blade's two short ends.
            p.Polygon({{0.84f, 0.08f}, {0.88f, 0.12f}, {0.36f, 0.64f}, {0.32f, 0.6f}}, Rgb(0xFFFFFF));
            p.Line({0.22f, 0.5f}, {0.5f, 0.78f}, 0.09f, kGoldDark);
            p.Line({0.34f, 0.66f}, {0.14f, 0.86f}, 0.09f, Rgb(0x8A5A2B));
            p.Circle({0.12f, 0.88f}, 0.06f, kGold);
            break;
        case Icon::Axe:
            p.Line({0.3f, 0.92f}, {0.66f, 0.16f}, 0.09f, Rgb(0x8A5A2B));
            p.Polygon({{0.52f, 0.12f}, {0.9f, 0.2f}, {0.92f, 0.52f}, {0.62f, 0.4f}}, Rgb(0xC5CEDD));
            // The bright cutting edge shares the corners (0.9, 0.2) and (0.92, 0.52) with the
            // blade.
            p.Polygon({{0.9f, 0.2f}, {0.92f, 0.52f}, {0.86f, 0.5f}, {0.85f, 0.22f}}, kWhite);
            break;
        case Icon::Bow:
            p.Arc({0.22f, 0.5f}, 0.46f, 0.08f, -1.2f, 1.2f, Rgb(0x9A6432));
            // The string joins the ends of the arc: 0.22 + 0.46 * cos(1.2) is about 0.39, and 0.5
            // -/+ 0.46 * sin(1.2) is about 0.07 and 0.93. Changing the arc means moving the
            // string.
            p.Line({0.38f, 0.08f}, {0.38f, 0.92f}, 0.03f, kWhite);
            p.Line({0.16f, 0.5f}, {0.86f, 0.5f}, 0.05f, Rgb(0xD9E2F0));
            p.Polygon({{0.94f, 0.5f}, {0.8f, 0.42f}, {0.8f, 0.58f}}, Rgb(0xD9E2F0));
            break;
        case Icon::Shield:
            p.Polygon({{0.5f, 0.06f}, {0.88f, 0.2f}, {0.82f, 0.6f}, {0.5f, 0.94f}, {0.18f, 0.6f}, {0.12f, 0.2f}},
                      Rgb(0x2A5BC7));
            p.Polygon({{0.5f, 0.14f}, {0.78f, 0.25f}, {0.73f, 0.58f}, {0.5f, 0.84f}, {0.27f, 0.58f}, {0.22f, 0.25f}},
                      Rgb(0x4D8BFF));
            // The left half of the inner shield, split at x = 0.5 and built on the same corners.
            p.Polygon({{0.5f, 0.14f}, {0.5f, 0.84f}, {0.27f, 0.58f}, {0.22f, 0.25f}}, Rgb(0x6FA5FF));
            break;
        case Icon::Magic:
            p.Circle(c, 0.32f, Rgb(0x7B3FE4));
            p.Circle({0.44f, 0.44f}, 0.18f, Rgb(0xB58CFF));
            p.Circle({0.4f, 0.38f}, 0.07f, kWhite);
            p.Polygon(StarPoints({0.82f, 0.16f}, 0.14f, 0.05f), Rgb(0xFFE680));
            p.Polygon(StarPoints({0.16f, 0.82f}, 0.1f, 0.04f), Rgb(0xFFE680));
            break;
        case Icon::Magnet:
            // With y down, 0 to pi is the lower half. The legs line up with it: 0.5 - 0.36 = 0.14
            // is their outer edge, and their width of 0.18 equals the arc's thickness.
            p.Arc({0.5f, 0.46f}, 0.36f, 0.18f, 0.0f, kPi, Rgb(0xE5383B));
            p.RoundedBox({0.14f, 0.12f}, {0.32f, 0.48f}, 0.02f, Rgb(0xE5383B));
            p.RoundedBox({0.68f, 0.12f}, {0.86f, 0.48f}, 0.02f, Rgb(0xE5383B));
            // The pale tips go over the upper ends of the legs, so they must come after them.
            p.RoundedBox({0.14f, 0.08f}, {0.32f, 0.22f}, 0.02f, Rgb(0xDDE3EA));
            p.RoundedBox({0.68f, 0.08f}, {0.86f, 0.22f}, 0.02f, Rgb(0xDDE3EA));
            break;
        case Icon::Boot:
            p.Polygon({{0.3f, 0.1f}, {0.58f, 0.1f}, {0.58f, 0.56f}, {0.9f, 0.7f}, {0.9f, 0.88f}, {0.22f, 0.88f}},
                      Rgb(0x8A5A2B));
            // The sole is laid over the boot's lower edge and sticks out slightly on both sides.
            p.RoundedBox({0.2f, 0.82f}, {0.92f, 0.92f}, 0.03f, Rgb(0x4A2E16));
            p.Line({0.04f, 0.4f}, {0.2f, 0.4f}, 0.05f, kWhite);
            p.Line({0.0f, 0.56f}, {0.16f, 0.56f}, 0.05f, kWhite);
            break;
        case Icon::Potion:
            p.RoundedBox({0.4f, 0.08f}, {0.6f, 0.36f}, 0.03f, Rgb(0xCFE8F5));
            // The stopper covers the top of the neck, and the round glass, reaching up to y = 0.3,
            // covers its lower end.
            p.RoundedBox({0.36f, 0.04f}, {0.64f, 0.14f}, 0.03f, Rgb(0x8A5A2B));
            p.Circle({0.5f, 0.62f}, 0.32f, Rgb(0xCFE8F5));
            // The liquid is centred 0.02 below the glass, so more glass shows above it than
            // beneath.
            p.Circle({0.5f, 0.64f}, 0.26f, Rgb(0xF03E5A));
            p.Circle({0.4f, 0.56f}, 0.07f, Rgb(0xFFB3BF));
            break;
        case Icon::Burst:
            p.Polygon(StarPoints(c, 0.48f, 0.26f), Rgb(0xFF6A1A));
            p.Polygon(StarPoints(c, 0.32f, 0.16f), Rgb(0xFFD43B));
            break;
        case Icon::Skull:
            p.Circle({0.5f, 0.42f}, 0.36f, kWhite);
            p.RoundedBox({0.3f, 0.56f}, {0.7f, 0.88f}, 0.06f, kWhite);
            // Eyes, nose and the gaps between the teeth are dark shapes over the white ones and
            // have to follow them.
            p.Circle({0.36f, 0.44f}, 0.1f, kOutline);
            p.Circle({0.64f, 0.44f}, 0.1f, kOutline);
            p.Polygon({{0.5f, 0.56f}, {0.56f, 0.66f}, {0.44f, 0.66f}}, kOutline);
            p.Line({0.42f, 0.76f}, {0.42f, 0.88f}, 0.04f, kOutline);
            p.Line({0.58f, 0.76f}, {0.58f, 0.88f}, 0.04f, kOutline);
            break;
        case Icon::Chest:
            p.RoundedBox({0.1f, 0.3f}, {0.9f, 0.86f}, 0.08f, Rgb(0x9A5B24));
            p.RoundedBox({0.1f, 0.3f}, {0.9f, 0.5f}, 0.08f, Rgb(0xC27A36));
            // The band from 0.48 to 0.54 hides the rounded lower edge of the lid at 0.5; the clasp
            // then goes over the band.
            p.RoundedBox({0.1f, 0.48f}, {0.9f, 0.54f}, 0.0f, kGoldDark);
            p.RoundedBox({0.42f, 0.42f}, {0.58f, 0.64f}, 0.03f, kGold);
            break;
        case Icon::Trophy:
            // Runs 0.3 radians past the half circle at each end. The cup covers the middle, so
            // only the two handles stay visible.
            p.Arc({0.5f, 0.32f}, 0.38f, 0.08f, -0.3f, kPi + 0.3f, kGoldDark);
            p.Polygon({{0.24f, 0.1f}, {0.76f, 0.1f}, {0.7f, 0.46f}, {0.5f, 0.6f}, {0.3f, 0.46f}}, kGold);
            p.RoundedBox({0.44f, 0.56f}, {0.56f, 0.78f}, 0.0f, kGoldDark);
            p.RoundedBox({0.28f, 0.76f}, {0.72f, 0.9f}, 0.03f, kGold);
            break;
        case Icon::Hero:
            p.Circle({0.5f, 0.3f}, 0.2f, kWhite);
            // The shoulders run down to the picture's lower edge, and a gap of 0.04 separates them
            // from the head.
            p.RoundedBox({0.2f, 0.54f}, {0.8f, 1.0f}, 0.2f, kWhite);
            break;
        // Ring and circle share centre and radius, so the two line up when laid over each other.
        case Icon::Ring: p.Ring(c, 0.48f, 0.07f, kWhite); break;
        case Icon::Circle: p.Circle(c, 0.48f, kWhite); break;
    }
}

}  // namespace wg
