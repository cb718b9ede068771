// A sword on the diagonal, hilt down-left: the swing weapon's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSword(IconPainter& p) {
    p.Polygon({{0.84f, 0.08f}, {0.92f, 0.16f}, {0.4f, 0.68f}, {0.32f, 0.6f}}, Rgb(0xD9E2F0));
    p.Polygon({{0.84f, 0.08f}, {0.88f, 0.12f}, {0.36f, 0.64f}, {0.32f, 0.6f}}, Rgb(0xFFFFFF));
    p.Line({0.22f, 0.5f}, {0.5f, 0.78f}, 0.09f, kGoldDark);
    p.Line({0.34f, 0.66f}, {0.14f, 0.86f}, 0.09f, Rgb(0x8A5A2B));
    p.Circle({0.12f, 0.88f}, 0.06f, kGold);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("sword", PaintSword, Rgb(0xDDE6F5));

}  // namespace

}  // namespace wg::icons
