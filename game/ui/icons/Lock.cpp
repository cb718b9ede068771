// A padlock: not yet available.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintLock(IconPainter& p) {
    // A whole ring; the body, painted next from 0.42 down, hides its lower part and leaves the
    // shackle.
    p.Ring({0.5f, 0.4f}, 0.24f, 0.08f, Rgb(0xB8BCCB));
    p.RoundedBox({0.18f, 0.42f}, {0.82f, 0.92f}, 0.08f, kGoldDark);
    p.RoundedBox({0.22f, 0.46f}, {0.78f, 0.88f}, 0.06f, kGold);
    p.Circle({0.5f, 0.62f}, 0.07f, kOutline);
    // Starts inside the disc above, so both form one keyhole.
    p.RoundedBox({0.46f, 0.64f}, {0.54f, 0.8f}, 0.02f, kOutline);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("lock", PaintLock);

}  // namespace

}  // namespace wg::icons
