// An axe with a steel head: the thrown axe's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintAxe(IconPainter& p) {
    p.Line({0.3f, 0.92f}, {0.66f, 0.16f}, 0.09f, Rgb(0x8A5A2B));
    p.Polygon({{0.52f, 0.12f}, {0.9f, 0.2f}, {0.92f, 0.52f}, {0.62f, 0.4f}}, Rgb(0xC5CEDD));
    p.Polygon({{0.9f, 0.2f}, {0.92f, 0.52f}, {0.86f, 0.5f}, {0.85f, 0.22f}}, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("axe", PaintAxe, Rgb(0xF2B35B));

}  // namespace

}  // namespace wg::icons
