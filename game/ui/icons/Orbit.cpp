// Two blades circling a centre: the speed of rotating weapons.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintOrbit(IconPainter& p) {
    // With y down, angles between pi and 2 pi lie in the upper half; the second arc is the lower
    // one.
    p.Arc(kCentre, 0.34f, 0.07f, kPi * 1.1f, kPi * 1.85f, Rgb(0x8FD3FF));
    p.Arc(kCentre, 0.34f, 0.07f, kPi * 0.1f, kPi * 0.85f, Rgb(0x8FD3FF));
    p.Polygon({{0.86f, 0.42f}, {0.94f, 0.58f}, {0.76f, 0.56f}}, Rgb(0x8FD3FF));
    // The other arrowhead turned half round the centre: (0.86, 0.42) becomes (0.14, 0.58).
    p.Polygon({{0.14f, 0.58f}, {0.06f, 0.42f}, {0.24f, 0.44f}}, Rgb(0x8FD3FF));
    p.Circle(kCentre, 0.14f, kGold);
    // Centred on the arcs' radius: 0.5 - 0.34 = 0.16.
    p.Circle({0.5f, 0.16f}, 0.08f, Rgb(0xC8CED6));
    p.Circle({0.5f, 0.84f}, 0.08f, Rgb(0xC8CED6));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("orbit", PaintOrbit);

}  // namespace

}  // namespace wg::icons
