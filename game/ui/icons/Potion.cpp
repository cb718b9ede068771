// A round flask of red potion.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintPotion(IconPainter& p) {
    p.RoundedBox({0.4f, 0.08f}, {0.6f, 0.36f}, 0.03f, Rgb(0xCFE8F5));
    p.RoundedBox({0.36f, 0.04f}, {0.64f, 0.14f}, 0.03f, Rgb(0x8A5A2B));
    // Painted after the neck, whose lower end it covers.
    p.Circle({0.5f, 0.62f}, 0.32f, Rgb(0xCFE8F5));
    // Smaller and set 0.02 lower than the glass, so the rim is 0.08 thick above and 0.04 below.
    p.Circle({0.5f, 0.64f}, 0.26f, Rgb(0xF03E5A));
    p.Circle({0.4f, 0.56f}, 0.07f, Rgb(0xFFB3BF));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("potion", PaintPotion);

}  // namespace

}  // namespace wg::icons
