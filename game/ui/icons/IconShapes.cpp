/*
 * Builds shapes for icons to share: star corners returned for the caller to paint, and a speaker
 * painted directly.
 */
#include "game/ui/icons/IconShapes.h"

#include <cmath>

namespace wg::icons {

std::vector<V> StarPoints(V c, float outer, float inner) {
    std::vector<V> pts;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees from straight up; even steps are points, odd ones notches.
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(c + V(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}

void Speaker(IconPainter& p) {
    p.Polygon({{0.14f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.14f, 0.62f}},
              kWhite);
}

}  // namespace wg::icons
