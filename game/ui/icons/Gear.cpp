// A cog wheel: the settings.
#include <cmath>

#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintGear(IconPainter& p) {
    const glm::vec4 steel = Rgb(0xE4E8F0);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        const V dir(std::cos(a), std::sin(a));
        // The stroke begins at radius 0.2, inside the wheel's 0.3, so tooth and wheel merge in one
        // colour and only the part beyond 0.3 stands out.
        p.Line(kCentre + dir * 0.2f, kCentre + dir * 0.38f, 0.16f, steel);
    }
    p.Circle(kCentre, 0.3f, steel);
    p.Circle(kCentre, 0.12f, Rgb(0x453F73));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("gear", PaintGear);

}  // namespace

}  // namespace wg::icons
