// A snowflake: the ice chapter.
#include <cmath>

#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSnowflake(IconPainter& p) {
    const glm::vec4 ice = Rgb(0xE3F6FF);
    const glm::vec4 blue = Rgb(0x7FD3FF);
    p.Circle(kCentre, 0.46f, Rgb(0x3D8BFF, 0.35f));
    for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, the first pointing straight up.
        const float a = static_cast<float>(i) * kPi / 3.0f - kPi / 2.0f;
        const V dir(std::cos(a), std::sin(a));
        // The arm's direction turned a quarter, so dir + side and dir - side point 45 degrees to
        // either side and the twigs lean outward.
        const V side(-dir.y, dir.x);
        p.Line(kCentre, kCentre + dir * 0.4f, 0.07f, ice);
        const V branch = kCentre + dir * 0.26f;
        p.Line(branch, branch + (dir + side) * 0.09f, 0.05f, ice);
        p.Line(branch, branch + (dir - side) * 0.09f, 0.05f, ice);
    }
    // Comes last to cover the point where all the arms meet.
    p.Circle(kCentre, 0.08f, blue);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("snowflake", PaintSnowflake);

}  // namespace

}  // namespace wg::icons
