// Two arrows chasing round a circle: the orbit speed bonus' card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSpin(IconPainter& p) {
    const glm::vec4 cyan = Rgb(0x3FE0FF);
    p.Arc(kCentre, 0.34f, 0.1f, -2.6f, -0.3f, cyan);
    p.Arc(kCentre, 0.34f, 0.1f, 0.54f, 2.84f, cyan);
    p.Polygon({{0.92f, 0.4f}, {0.7f, 0.36f}, {0.86f, 0.6f}}, cyan);
    p.Polygon({{0.08f, 0.6f}, {0.3f, 0.64f}, {0.14f, 0.4f}}, cyan);
    p.Circle(kCentre, 0.1f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("spin", PaintSpin);

}  // namespace

}  // namespace wg::icons
