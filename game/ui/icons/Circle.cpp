// A filled disc: the wave dots of the match screen.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintCircle(IconPainter& p) {
    p.Circle(kCentre, 0.48f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("circle", PaintCircle);

}  // namespace

}  // namespace wg::icons
