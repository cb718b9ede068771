// A blue kite shield: the shield weapon's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintShield(IconPainter& p) {
    p.Polygon({{0.5f, 0.06f}, {0.88f, 0.2f}, {0.82f, 0.6f}, {0.5f, 0.94f}, {0.18f, 0.6f}, {0.12f, 0.2f}},
              Rgb(0x2A5BC7));
    // The same outline drawn smaller, leaving the darker blue as a rim.
    p.Polygon({{0.5f, 0.14f}, {0.78f, 0.25f}, {0.73f, 0.58f}, {0.5f, 0.84f}, {0.27f, 0.58f}, {0.22f, 0.25f}},
              Rgb(0x4D8BFF));
    // The lit left half reuses four corners of the inner outline, split at x = 0.5, so a change
    // there belongs here too.
    p.Polygon({{0.5f, 0.14f}, {0.5f, 0.84f}, {0.27f, 0.58f}, {0.22f, 0.25f}}, Rgb(0x6FA5FF));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("shield", PaintShield, Rgb(0x7FC8FF));

}  // namespace

}  // namespace wg::icons
