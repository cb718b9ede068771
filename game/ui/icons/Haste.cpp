// An hourglass with its sand running: attack speed's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHaste(IconPainter& p) {
    p.RoundedBox({0.2f, 0.06f}, {0.8f, 0.16f}, 0.03f, kGoldDark);
    p.RoundedBox({0.2f, 0.84f}, {0.8f, 0.94f}, 0.03f, kGoldDark);
    // One outline makes both bulbs: it narrows to x = 0.46 and 0.54 at half height, a neck 0.08
    // wide.
    p.Polygon({{0.28f, 0.16f}, {0.72f, 0.16f}, {0.54f, 0.5f}, {0.72f, 0.84f}, {0.28f, 0.84f}, {0.46f, 0.5f}},
              Rgb(0xD9E8F5));
    p.Polygon({{0.36f, 0.24f}, {0.64f, 0.24f}, {0.5f, 0.46f}}, kGold);
    p.Polygon({{0.5f, 0.62f}, {0.66f, 0.82f}, {0.34f, 0.82f}}, kGold);
    // The stream runs from the tip of the upper sand to 0.7, below the heap's peak at 0.62, so it
    // joins both.
    p.Line({0.5f, 0.46f}, {0.5f, 0.7f}, 0.03f, kGold);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("haste", PaintHaste);

}  // namespace

}  // namespace wg::icons
