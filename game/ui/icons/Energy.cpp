// A lightning bolt: the energy a match costs.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintEnergy(IconPainter& p) {
    p.Polygon({{0.58f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.96f}, {0.82f, 0.4f}, {0.54f, 0.4f}},
              Rgb(0xE08A00));
    p.Polygon({{0.56f, 0.14f}, {0.28f, 0.5f}, {0.52f, 0.5f}, {0.45f, 0.82f}, {0.72f, 0.46f}, {0.5f, 0.46f}},
              Rgb(0xFFD43B));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("energy", PaintEnergy);

}  // namespace

}  // namespace wg::icons
