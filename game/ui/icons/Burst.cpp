// An orange burst.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintBurst(IconPainter& p) {
    p.Polygon(StarPoints(kCentre, 0.48f, 0.26f), Rgb(0xFF6A1A));
    // Shares the first star's centre and directions, so the smaller radii leave an even orange
    // border.
    p.Polygon(StarPoints(kCentre, 0.32f, 0.16f), Rgb(0xFFD43B));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("burst", PaintBurst);

}  // namespace

}  // namespace wg::icons
