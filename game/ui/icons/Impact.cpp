// A war hammer and the lines of its blow: knock-back's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintImpact(IconPainter& p) {
    p.Line({0.3f, 0.9f}, {0.62f, 0.4f}, 0.09f, Rgb(0x8A5A2B));
    p.Polygon({{0.42f, 0.1f}, {0.96f, 0.44f}, {0.84f, 0.62f}, {0.3f, 0.28f}}, Rgb(0x8C9BB5));
    p.Polygon({{0.46f, 0.16f}, {0.9f, 0.44f}, {0.86f, 0.5f}, {0.4f, 0.22f}}, Rgb(0xC5D0E0));
    p.Line({0.06f, 0.3f}, {0.2f, 0.22f}, 0.04f, kWhite);
    p.Line({0.04f, 0.46f}, {0.2f, 0.42f}, 0.04f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("impact", PaintImpact);

}  // namespace

}  // namespace wg::icons
