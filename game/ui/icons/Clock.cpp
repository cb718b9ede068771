// A clock face: the wave timer.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintClock(IconPainter& p) {
    p.Circle(kCentre, 0.44f, kWhite);
    p.Circle(kCentre, 0.36f, Rgb(0x3B4A7A));
    p.Line(kCentre, {0.5f, 0.24f}, 0.08f, kWhite);
    p.Line(kCentre, {0.7f, 0.56f}, 0.08f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("clock", PaintClock);

}  // namespace

}  // namespace wg::icons
