// A red horseshoe magnet.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintMagnet(IconPainter& p) {
    // With y down, angles from 0 to pi trace the lower half, so the magnet opens upward.
    p.Arc({0.5f, 0.46f}, 0.36f, 0.18f, 0.0f, kPi, Rgb(0xE5383B));
    // The leg's outer edge, 0.14, is 0.5 - 0.36, and it is as wide as the arc.
    p.RoundedBox({0.14f, 0.12f}, {0.32f, 0.48f}, 0.02f, Rgb(0xE5383B));
    p.RoundedBox({0.68f, 0.12f}, {0.86f, 0.48f}, 0.02f, Rgb(0xE5383B));
    p.RoundedBox({0.14f, 0.08f}, {0.32f, 0.22f}, 0.02f, Rgb(0xDDE3EA));
    p.RoundedBox({0.68f, 0.08f}, {0.86f, 0.22f}, 0.02f, Rgb(0xDDE3EA));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("magnet", PaintMagnet);

}  // namespace

}  // namespace wg::icons
