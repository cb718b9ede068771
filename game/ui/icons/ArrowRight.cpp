// An arrow head pointing right.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintArrowRight(IconPainter& p) {
    p.Line({0.36f, 0.16f}, {0.7f, 0.5f}, 0.16f, kWhite);
    p.Line({0.7f, 0.5f}, {0.36f, 0.84f}, 0.16f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("arrowRight", PaintArrowRight);

}  // namespace

}  // namespace wg::icons
