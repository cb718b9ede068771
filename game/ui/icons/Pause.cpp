// Two upright bars.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintPause(IconPainter& p) {
    p.RoundedBox({0.24f, 0.18f}, {0.42f, 0.82f}, 0.06f, kWhite);
    // Mirrors the first bar about x = 0.5, with the same width of 0.18 and a gap of 0.16.
    p.RoundedBox({0.58f, 0.18f}, {0.76f, 0.82f}, 0.06f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("pause", PaintPause);

}  // namespace

}  // namespace wg::icons
