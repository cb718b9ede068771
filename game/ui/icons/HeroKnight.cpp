// The first hero's portrait: a knight in a steel helm over a red cape.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHeroKnight(IconPainter& p) {
    p.RoundedBox({0.1f, 0.66f}, {0.9f, 1.05f}, 0.2f, Rgb(0x8E1B2C));
    p.RoundedBox({0.2f, 0.62f}, {0.8f, 1.05f}, 0.18f, Rgb(0x3873D9));
    p.RoundedBox({0.42f, 0.62f}, {0.58f, 0.72f}, 0.03f, Rgb(0xF1C27D));
    p.Circle({0.5f, 0.45f}, 0.2f, Rgb(0xF1C27D));
    p.Polygon({{0.5f, 0.04f}, {0.74f, 0.36f}, {0.26f, 0.36f}}, Rgb(0xC8CED6));
    p.RoundedBox({0.26f, 0.32f}, {0.74f, 0.4f}, 0.03f, Rgb(0x9AA3AF));
    p.Circle({0.43f, 0.47f}, 0.028f, kOutline);
    p.Circle({0.57f, 0.47f}, 0.028f, kOutline);
    p.Line({0.45f, 0.56f}, {0.55f, 0.56f}, 0.025f, Rgb(0xB5835A));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("heroKnight", PaintHeroKnight);

}  // namespace

}  // namespace wg::icons
