// A burning rock falling from the upper right: the area strike's card.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintMeteor(IconPainter& p) {
    p.Polygon({{0.92f, 0.04f}, {0.62f, 0.56f}, {0.4f, 0.34f}}, Rgb(0xFF8A1F));
    p.Polygon({{0.8f, 0.12f}, {0.56f, 0.5f}, {0.46f, 0.4f}}, Rgb(0xFFD43B));
    p.Circle({0.38f, 0.62f}, 0.26f, Rgb(0x7A3B1E));
    p.Circle({0.33f, 0.57f}, 0.11f, Rgb(0xB5613A));
    p.Circle({0.46f, 0.7f}, 0.05f, Rgb(0x4A2412));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("meteor", PaintMeteor);

}  // namespace

}  // namespace wg::icons
