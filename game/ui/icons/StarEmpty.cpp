// A star not yet earned: the same shape in greys.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintStarEmpty(IconPainter& p) {
    p.Polygon(StarPoints({0.5f, 0.54f}, 0.47f, 0.2f), Rgb(0x3A3350));
    p.Polygon(StarPoints({0.5f, 0.54f}, 0.38f, 0.16f), Rgb(0x6B6484));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("starEmpty", PaintStarEmpty);

}  // namespace

}  // namespace wg::icons
