// A toothed crimson ring: the chakram's card.
#include <cmath>

#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintChakram(IconPainter& p) {
    std::vector<V> teeth;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * kPi / 8.0f;
        // Sixteen corners alternate between two radii, which makes eight teeth; the count must
        // stay even or two equal radii would meet where the outline closes.
        const float r = (i % 2 == 0) ? 0.47f : 0.36f;
        teeth.push_back(kCentre + V(std::cos(a), std::sin(a)) * r);
    }
    p.Polygon(teeth, Rgb(0xFF3030));
    p.Circle(kCentre, 0.24f, Rgb(0xFFD0D0));
    // The hole is a dark disc painted last, not a cut-out.
    p.Circle(kCentre, 0.15f, Rgb(0x2B2140));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("chakram", PaintChakram);

}  // namespace

}  // namespace wg::icons
