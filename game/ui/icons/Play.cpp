// A triangle pointing right.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintPlay(IconPainter& p) {
    p.Polygon({{0.28f, 0.16f}, {0.84f, 0.5f}, {0.28f, 0.84f}}, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("play", PaintPlay);

}  // namespace

}  // namespace wg::icons
