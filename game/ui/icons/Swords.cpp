// Two golden swords crossed: the orbiting swords' card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSwords(IconPainter& p) {
    const glm::vec4 gold = Rgb(0xFFD23F);
    p.Line({0.18f, 0.18f}, {0.74f, 0.74f}, 0.1f, gold);
    p.Line({0.82f, 0.18f}, {0.26f, 0.74f}, 0.1f, gold);
    // The light strokes are thinner than the blades beneath and stop at (0.5, 0.5), where the two
    // blades cross.
    p.Line({0.18f, 0.18f}, {0.5f, 0.5f}, 0.04f, Rgb(0xFFF1B0));
    p.Line({0.82f, 0.18f}, {0.5f, 0.5f}, 0.04f, Rgb(0xFFF1B0));
    // Each guard lies square across its blade, centred just short of the point where the grip
    // takes over, (0.71, 0.71) for the first.
    p.Line({0.62f, 0.8f}, {0.8f, 0.62f}, 0.07f, kGoldDark);
    p.Line({0.2f, 0.62f}, {0.38f, 0.8f}, 0.07f, kGoldDark);
    p.Line({0.74f, 0.74f}, {0.88f, 0.88f}, 0.08f, Rgb(0x4A2E16));
    p.Line({0.26f, 0.74f}, {0.12f, 0.88f}, 0.08f, Rgb(0x4A2E16));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("swords", PaintSwords);

}  // namespace

}  // namespace wg::icons
