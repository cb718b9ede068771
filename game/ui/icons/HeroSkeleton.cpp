// The third hero's portrait: a crowned skull with glowing eyes over a green cloak.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHeroSkeleton(IconPainter& p) {
    p.RoundedBox({0.1f, 0.66f}, {0.9f, 1.05f}, 0.2f, Rgb(0x4DB85C));
    // Narrower than the cloak, so green stays visible on both sides.
    p.RoundedBox({0.22f, 0.64f}, {0.78f, 1.05f}, 0.16f, Rgb(0x40475C));
    for (int i = 0; i < 3; ++i) {
        // Gives ribs at 0.76, 0.84 and 0.92, all on the dark chest.
        const float y = 0.76f + 0.08f * static_cast<float>(i);
        p.Line({0.36f, y}, {0.64f, y}, 0.035f, Rgb(0xEDE8D5));
    }
    p.Circle({0.5f, 0.42f}, 0.21f, Rgb(0xEDE8D5));
    // The jaw has the skull's colour and overlaps it, so both read as one bone.
    p.RoundedBox({0.38f, 0.5f}, {0.62f, 0.66f}, 0.04f, Rgb(0xEDE8D5));
    p.Circle({0.42f, 0.44f}, 0.06f, Rgb(0x1B2A1E));
    p.Circle({0.58f, 0.44f}, 0.06f, Rgb(0x1B2A1E));
    // Each glow shares its socket's centre at half the radius and must follow it, or the socket
    // would hide it.
    p.Circle({0.42f, 0.44f}, 0.03f, Rgb(0x7CFF9A));
    p.Circle({0.58f, 0.44f}, 0.03f, Rgb(0x7CFF9A));
    p.Polygon({{0.5f, 0.5f}, {0.53f, 0.56f}, {0.47f, 0.56f}}, kOutline);
    p.Line({0.45f, 0.6f}, {0.45f, 0.65f}, 0.02f, kOutline);
    p.Line({0.55f, 0.6f}, {0.55f, 0.65f}, 0.02f, kOutline);
    // Three peaks, the middle one highest; the base at 0.26 covers the top of the skull, which
    // reaches 0.21.
    p.Polygon({{0.32f, 0.26f},
               {0.34f, 0.1f},
               {0.42f, 0.19f},
               {0.5f, 0.06f},
               {0.58f, 0.19f},
               {0.66f, 0.1f},
               {0.68f, 0.26f}},
              kGold);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("heroSkeleton", PaintHeroSkeleton);

}  // namespace

}  // namespace wg::icons
