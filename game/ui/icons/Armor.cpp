// A steel breastplate: armour's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintArmor(IconPainter& p) {
    // The corners run in order from the left shoulder, each with a partner at 1 - x, and the dip
    // from 0.12 to 0.2 forms the neckline.
    p.Polygon({{0.2f, 0.12f},
               {0.38f, 0.2f},
               {0.62f, 0.2f},
               {0.8f, 0.12f},
               {0.9f, 0.36f},
               {0.78f, 0.44f},
               {0.74f, 0.86f},
               {0.26f, 0.86f},
               {0.22f, 0.44f},
               {0.1f, 0.36f}},
              Rgb(0x8C9BB5));
    p.Polygon({{0.38f, 0.28f}, {0.62f, 0.28f}, {0.66f, 0.78f}, {0.34f, 0.78f}}, Rgb(0xC5D0E0));
    // Runs down x = 0.5, the middle of the lighter panel, so it has to come after it.
    p.Line({0.5f, 0.3f}, {0.5f, 0.78f}, 0.04f, Rgb(0x6B7890));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("armor", PaintArmor);

}  // namespace

}  // namespace wg::icons
