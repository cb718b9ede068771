// A red heart with a highlight.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHeart(IconPainter& p) {
    const glm::vec4 red = Rgb(0xF03E5A);
    p.Circle({0.31f, 0.36f}, 0.22f, red);
    p.Circle({0.69f, 0.36f}, 0.22f, red);
    p.Polygon({{0.1f, 0.42f}, {0.9f, 0.42f}, {0.5f, 0.9f}}, red);
    p.Circle({0.28f, 0.3f}, 0.07f, Rgb(0xFF9AA8));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("heart", PaintHeart);

}  // namespace

}  // namespace wg::icons
