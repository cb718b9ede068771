// A gold cup.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintTrophy(IconPainter& p) {
    // One arc of a little over half a circle makes both handles. It goes first so that the cup and
    // stem cover what runs behind them.
    p.Arc({0.5f, 0.32f}, 0.38f, 0.08f, -0.3f, kPi + 0.3f, kGoldDark);
    p.Polygon({{0.24f, 0.1f}, {0.76f, 0.1f}, {0.7f, 0.46f}, {0.5f, 0.6f}, {0.3f, 0.46f}}, kGold);
    p.RoundedBox({0.44f, 0.56f}, {0.56f, 0.78f}, 0.0f, kGoldDark);
    p.RoundedBox({0.28f, 0.76f}, {0.72f, 0.9f}, 0.03f, kGold);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("trophy", PaintTrophy);

}  // namespace

}  // namespace wg::icons
