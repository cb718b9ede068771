// A drawn bow with an arrow.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintBow(IconPainter& p) {
    // The arc's ends fall near (0.39, 0.07) and (0.39, 0.93), which is where the string at x =
    // 0.38 meets them.
    p.Arc({0.22f, 0.5f}, 0.46f, 0.08f, -1.2f, 1.2f, Rgb(0x9A6432));
    p.Line({0.38f, 0.08f}, {0.38f, 0.92f}, 0.03f, kWhite);
    p.Line({0.16f, 0.5f}, {0.86f, 0.5f}, 0.05f, Rgb(0xD9E2F0));
    p.Polygon({{0.94f, 0.5f}, {0.8f, 0.42f}, {0.8f, 0.58f}}, Rgb(0xD9E2F0));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("bow", PaintBow);

}  // namespace

}  // namespace wg::icons
