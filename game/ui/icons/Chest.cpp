// A treasure chest.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintChest(IconPainter& p) {
    p.RoundedBox({0.1f, 0.3f}, {0.9f, 0.86f}, 0.08f, Rgb(0x9A5B24));
    // Lies over the top of the body with the same left and right edges.
    p.RoundedBox({0.1f, 0.3f}, {0.9f, 0.5f}, 0.08f, Rgb(0xC27A36));
    // Covers the lid's lower edge at 0.5; the lock goes on after it.
    p.RoundedBox({0.1f, 0.48f}, {0.9f, 0.54f}, 0.0f, kGoldDark);
    p.RoundedBox({0.42f, 0.42f}, {0.58f, 0.64f}, 0.03f, kGold);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("chest", PaintChest);

}  // namespace

}  // namespace wg::icons
