// A yellow lightning bolt: critical hits' card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintCrit(IconPainter& p) {
    p.Polygon({{0.6f, 0.04f}, {0.22f, 0.56f}, {0.46f, 0.56f}, {0.36f, 0.96f}, {0.8f, 0.4f}, {0.54f, 0.4f}},
              Rgb(0xFFD43B));
    p.Polygon({{0.58f, 0.12f}, {0.3f, 0.52f}, {0.44f, 0.52f}}, Rgb(0xFFF1B0));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("crit", PaintCrit);

}  // namespace

}  // namespace wg::icons
