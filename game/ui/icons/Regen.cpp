// A green heart with a white cross: regeneration's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintRegen(IconPainter& p) {
    const glm::vec4 green = Rgb(0x3DDC97);
    p.Circle({0.31f, 0.36f}, 0.22f, green);
    p.Circle({0.69f, 0.36f}, 0.22f, green);
    p.Polygon({{0.1f, 0.42f}, {0.9f, 0.42f}, {0.5f, 0.9f}}, green);
    p.Line({0.5f, 0.3f}, {0.5f, 0.66f}, 0.1f, kWhite);
    p.Line({0.32f, 0.48f}, {0.68f, 0.48f}, 0.1f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("regen", PaintRegen);

}  // namespace

}  // namespace wg::icons
