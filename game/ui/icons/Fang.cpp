// A drop of blood with a white fang: life steal's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintFang(IconPainter& p) {
    p.Polygon({{0.5f, 0.06f}, {0.76f, 0.5f}, {0.24f, 0.5f}}, Rgb(0xB3122B));
    p.Circle({0.5f, 0.62f}, 0.28f, Rgb(0xB3122B));
    p.Circle({0.4f, 0.56f}, 0.08f, Rgb(0xF06A7A));
    p.Polygon({{0.54f, 0.48f}, {0.7f, 0.48f}, {0.62f, 0.76f}}, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("fang", PaintFang);

}  // namespace

}  // namespace wg::icons
