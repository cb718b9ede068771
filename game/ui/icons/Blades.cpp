// Three curved blades round a hub: the spinning blades' card.
#include <cmath>

#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintBlades(IconPainter& p) {
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f;
        // Turns a radius and an angle relative to this blade into a picture point, so one set of
        // corners serves all three blades, 120 degrees apart.
        auto at = [&](float r, float da) { return kCentre + V(std::cos(a + da), std::sin(a + da)) * r; };
        p.Polygon({at(0.12f, -0.5f), at(0.46f, 0.1f), at(0.42f, 0.55f), at(0.12f, 0.5f)}, Rgb(0xC9D6E3));
        p.Line(at(0.2f, 0.0f), at(0.44f, 0.25f), 0.05f, Rgb(0x3FE0FF));
    }
    // Painted after the blades to cover their roots, whose corners lie at this same radius of
    // 0.12.
    p.Circle(kCentre, 0.12f, Rgb(0x3B4A7A));
    p.Circle(kCentre, 0.05f, Rgb(0x3FE0FF));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("blades", PaintBlades);

}  // namespace

}  // namespace wg::icons
