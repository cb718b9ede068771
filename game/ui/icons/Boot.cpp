// A running boot with speed lines.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintBoot(IconPainter& p) {
    p.Polygon({{0.3f, 0.1f}, {0.58f, 0.1f}, {0.58f, 0.56f}, {0.9f, 0.7f}, {0.9f, 0.88f}, {0.22f, 0.88f}},
              Rgb(0x8A5A2B));
    // The sole starts at 0.82, above the upper's lower edge at 0.88, so no gap shows between them.
    p.RoundedBox({0.2f, 0.82f}, {0.92f, 0.92f}, 0.03f, Rgb(0x4A2E16));
    // Both lines end left of the heel, behind a toe that points right.
    p.Line({0.04f, 0.4f}, {0.2f, 0.4f}, 0.05f, kWhite);
    p.Line({0.0f, 0.56f}, {0.16f, 0.56f}, 0.05f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("boot", PaintBoot);

}  // namespace

}  // namespace wg::icons
