// A skull: kills.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSkull(IconPainter& p) {
    p.Circle({0.5f, 0.42f}, 0.36f, kWhite);
    // Overlaps the cranium, which reaches down to 0.78, in the same white, so the two make one
    // shape.
    p.RoundedBox({0.3f, 0.56f}, {0.7f, 0.88f}, 0.06f, kWhite);
    p.Circle({0.36f, 0.44f}, 0.1f, kOutline);
    p.Circle({0.64f, 0.44f}, 0.1f, kOutline);
    p.Polygon({{0.5f, 0.56f}, {0.56f, 0.66f}, {0.44f, 0.66f}}, kOutline);
    // The tooth gaps end at 0.88, the jaw's lower edge, and need the white beneath them.
    p.Line({0.42f, 0.76f}, {0.42f, 0.88f}, 0.04f, kOutline);
    p.Line({0.58f, 0.76f}, {0.58f, 0.88f}, 0.04f, kOutline);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("skull", PaintSkull);

}  // namespace

}  // namespace wg::icons
