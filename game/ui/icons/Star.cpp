// A gold five-pointed star: a won wave, an earned level.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintStar(IconPainter& p) {
    p.Polygon(StarPoints({0.5f, 0.54f}, 0.47f, 0.2f), kGoldDark);
    p.Polygon(StarPoints({0.5f, 0.54f}, 0.38f, 0.16f), kGold);
    p.Polygon({{0.5f, 0.2f}, {0.56f, 0.42f}, {0.44f, 0.42f}}, kGoldLight);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("star", PaintStar);

}  // namespace

}  // namespace wg::icons
