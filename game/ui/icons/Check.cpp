// A tick.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintCheck(IconPainter& p) {
    p.Line({0.16f, 0.52f}, {0.4f, 0.76f}, 0.16f, kWhite);
    // Begins exactly where the first stroke ends, so the two join in one corner at the bottom.
    p.Line({0.4f, 0.76f}, {0.84f, 0.26f}, 0.16f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("check", PaintCheck);

}  // namespace

}  // namespace wg::icons
