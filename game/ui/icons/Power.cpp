// A red orb with a rising arrow: the damage bonus' card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintPower(IconPainter& p) {
    p.Circle(kCentre, 0.44f, Rgb(0xC7283C));
    p.Circle({0.42f, 0.4f}, 0.3f, Rgb(0xF03E5A));
    p.Polygon({{0.5f, 0.16f},
               {0.76f, 0.46f},
               {0.6f, 0.46f},
               {0.6f, 0.8f},
               {0.4f, 0.8f},
               {0.4f, 0.46f},
               {0.24f, 0.46f}},
              kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("power", PaintPower);

}  // namespace

}  // namespace wg::icons
