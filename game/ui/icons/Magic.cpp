// A magic orb with two sparkles.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintMagic(IconPainter& p) {
    p.Circle(kCentre, 0.32f, Rgb(0x7B3FE4));
    // The lighter discs shift toward the upper left, which makes the flat orb look round and lit
    // from there.
    p.Circle({0.44f, 0.44f}, 0.18f, Rgb(0xB58CFF));
    p.Circle({0.4f, 0.38f}, 0.07f, kWhite);
    // The sparkles sit in opposite corners, clear of the orb.
    p.Polygon(StarPoints({0.82f, 0.16f}, 0.14f, 0.05f), Rgb(0xFFE680));
    p.Polygon(StarPoints({0.16f, 0.82f}, 0.1f, 0.04f), Rgb(0xFFE680));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("magic", PaintMagic);

}  // namespace

}  // namespace wg::icons
