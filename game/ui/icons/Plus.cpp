// A plus sign.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintPlus(IconPainter& p) {
    p.RoundedBox({0.4f, 0.14f}, {0.6f, 0.86f}, 0.06f, kWhite);
    // The first bar with x and y swapped; both are centred, so the arms come out equal.
    p.RoundedBox({0.14f, 0.4f}, {0.86f, 0.6f}, 0.06f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("plus", PaintPlus);

}  // namespace

}  // namespace wg::icons
