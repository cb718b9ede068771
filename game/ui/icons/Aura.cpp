// Rings of violet light round a bright core: the aura's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintAura(IconPainter& p) {
    p.Ring(kCentre, 0.42f, 0.07f, Rgb(0x7B3FE4));
    p.Ring(kCentre, 0.28f, 0.07f, Rgb(0xA45BFF));
    p.Circle(kCentre, 0.13f, Rgb(0xE3CCFF));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("aura", PaintAura);

}  // namespace

}  // namespace wg::icons
