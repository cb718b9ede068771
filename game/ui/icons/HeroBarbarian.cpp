// The second hero's portrait: a barbarian in a horned helm, fur on his shoulders.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHeroBarbarian(IconPainter& p) {
    // The box runs to 1.05, past the unit square, so the shoulders reach the picture's bottom
    // edge.
    p.RoundedBox({0.1f, 0.66f}, {0.9f, 1.05f}, 0.22f, Rgb(0xCC6629));
    // Discs 0.2 across stand 0.16 apart, so they overlap into one strip of fur with a scalloped
    // edge.
    for (const float x : {0.18f, 0.34f, 0.5f, 0.66f, 0.82f}) p.Circle({x, 0.7f}, 0.1f, Rgb(0xEDE0C7));
    p.Circle({0.5f, 0.46f}, 0.2f, Rgb(0xF1C27D));
    p.Polygon({{0.3f, 0.5f}, {0.7f, 0.5f}, {0.62f, 0.72f}, {0.5f, 0.78f}, {0.38f, 0.72f}}, Rgb(0xC1561B));
    p.Polygon({{0.28f, 0.4f}, {0.32f, 0.27f}, {0.42f, 0.2f}, {0.58f, 0.2f}, {0.68f, 0.27f}, {0.72f, 0.4f}},
              Rgb(0x7D838F));
    p.Polygon({{0.3f, 0.32f}, {0.08f, 0.22f}, {0.12f, 0.04f}, {0.2f, 0.2f}, {0.33f, 0.26f}}, Rgb(0xEDE8D5));
    // Mirrors the left horn, each x becoming 1 - x.
    p.Polygon({{0.7f, 0.32f}, {0.92f, 0.22f}, {0.88f, 0.04f}, {0.8f, 0.2f}, {0.67f, 0.26f}}, Rgb(0xEDE8D5));
    // The eyes fit between the helm's rim at 0.4 and the beard's top at 0.5.
    p.Circle({0.43f, 0.45f}, 0.028f, kOutline);
    p.Circle({0.57f, 0.45f}, 0.028f, kOutline);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("heroBarbarian", PaintHeroBarbarian);

}  // namespace

}  // namespace wg::icons
