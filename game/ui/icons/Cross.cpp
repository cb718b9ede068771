// A cross: close, cancel.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintCross(IconPainter& p) {
    p.Line({0.22f, 0.22f}, {0.78f, 0.78f}, 0.16f, kWhite);
    p.Line({0.78f, 0.22f}, {0.22f, 0.78f}, 0.16f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("cross", PaintCross);

}  // namespace

}  // namespace wg::icons
