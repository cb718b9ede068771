// An arrow head pointing left.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintArrowLeft(IconPainter& p) {
    p.Line({0.64f, 0.16f}, {0.3f, 0.5f}, 0.16f, kWhite);
    p.Line({0.3f, 0.5f}, {0.64f, 0.84f}, 0.16f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("arrowLeft", PaintArrowLeft);

}  // namespace

}  // namespace wg::icons
