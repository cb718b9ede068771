// A cut gem in magenta facets.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintGem(IconPainter& p) {
    const glm::vec4 deep = Rgb(0xB0249E), mid = Rgb(0xE83DCB), light = Rgb(0xFF9CEE);
    p.Polygon({{0.28f, 0.14f}, {0.72f, 0.14f}, {0.92f, 0.38f}, {0.5f, 0.9f}, {0.08f, 0.38f}}, deep);
    // The same five-sided outline drawn smaller, which leaves the deep colour as a rim.
    p.Polygon({{0.32f, 0.2f}, {0.68f, 0.2f}, {0.84f, 0.38f}, {0.5f, 0.8f}, {0.16f, 0.38f}}, mid);
    // This facet and the next reuse corners of the middle outline and share the edge at y = 0.38,
    // so they must move together.
    p.Polygon({{0.32f, 0.2f}, {0.5f, 0.2f}, {0.4f, 0.38f}, {0.16f, 0.38f}}, light);
    p.Polygon({{0.16f, 0.38f}, {0.4f, 0.38f}, {0.5f, 0.8f}}, Rgb(0xD22FB8));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("gem", PaintGem);

}  // namespace

}  // namespace wg::icons
