// Two fir trees on a hill: the forest chapter.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

// y grows downwards, so the tree rises from foot by subtracting. Its tip is 0.08 + 0.94 * height
// above the foot: 0.66 for a height of 0.62.
void Fir(IconPainter& p, V foot, float height, glm::vec4 green, glm::vec4 light) {
    const float w = height * 0.42f;
    p.RoundedBox(foot + V(-0.03f, -0.1f), foot + V(0.03f, 0.0f), 0.0f, Rgb(0x7A4A22));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers step up by 0.26 of the height but are 0.42 tall, so each overlaps the one below
        // and no gap shows.
        const float base = foot.y - 0.08f - static_cast<float>(tier) * height * 0.26f;
        const float half = w * (1.0f - static_cast<float>(tier) * 0.24f);
        p.Polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base - height * 0.42f}}, green);
        p.Polygon({{foot.x - half * 0.2f, base - height * 0.06f},
                   {foot.x, base - height * 0.4f},
                   {foot.x - half * 0.7f, base - height * 0.02f}},
                  light);
    }
}

void PaintTree(IconPainter& p) {
    // The centre lies below the icon, so only the cap from y 0.75 down shows.
    p.Circle({0.5f, 1.25f}, 0.5f, Rgb(0x5FA950));
    Fir(p, {0.34f, 0.9f}, 0.62f, Rgb(0x2E7D32), Rgb(0x43A047));
    Fir(p, {0.66f, 0.94f}, 0.76f, Rgb(0x1B5E20), Rgb(0x388E3C));
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("tree", PaintTree);

}  // namespace

}  // namespace wg::icons
