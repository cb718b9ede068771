// A gold coin with a raised bar and a glint.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintCoin(IconPainter& p) {
    p.Circle(kCentre, 0.46f, kGoldDark);
    p.Circle(kCentre, 0.39f, kGold);
    p.Ring(kCentre, 0.3f, 0.04f, kGoldDark);
    p.RoundedBox({0.44f, 0.3f}, {0.56f, 0.7f}, 0.05f, kGoldDark);
    p.Arc(kCentre, 0.36f, 0.05f, -2.6f, -1.7f, kGoldLight);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("coin", PaintCoin);

}  // namespace

}  // namespace wg::icons
