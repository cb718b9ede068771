// A green experience crystal.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintXp(IconPainter& p) {
    p.Polygon({{0.5f, 0.06f}, {0.86f, 0.5f}, {0.5f, 0.94f}, {0.14f, 0.5f}}, Rgb(0x1E9E52));
    // The smaller diamond has the same centre, so the darker one stays visible as a rim.
    p.Polygon({{0.5f, 0.16f}, {0.76f, 0.5f}, {0.5f, 0.84f}, {0.24f, 0.5f}}, Rgb(0x45E08A));
    // Covers just the upper left quarter, as a lit facet.
    p.Polygon({{0.5f, 0.16f}, {0.5f, 0.5f}, {0.24f, 0.5f}}, Rgb(0xA8FFCB));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("xp", PaintXp);

}  // namespace

}  // namespace wg::icons
