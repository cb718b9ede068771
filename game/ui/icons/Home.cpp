// A house: back to the menu.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHome(IconPainter& p) {
    p.Polygon({{0.5f, 0.1f}, {0.92f, 0.48f}, {0.08f, 0.48f}}, kWhite);
    p.RoundedBox({0.2f, 0.44f}, {0.8f, 0.88f}, 0.04f, kWhite);
    p.RoundedBox({0.42f, 0.6f}, {0.58f, 0.88f}, 0.03f, kOutline);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("home", PaintHome);

}  // namespace

}  // namespace wg::icons
