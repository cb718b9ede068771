// The fourth hero's portrait: a wizard with a white beard under a tall starry hat.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHeroWizard(IconPainter& p) {
    p.RoundedBox({0.12f, 0.66f}, {0.88f, 1.05f}, 0.22f, Rgb(0x733FCC));
    p.Circle({0.5f, 0.5f}, 0.17f, Rgb(0xF1C27D));
    p.Polygon({{0.32f, 0.54f}, {0.68f, 0.54f}, {0.5f, 0.92f}}, Rgb(0xF2F2F2));
    p.Polygon({{0.5f, 0.0f}, {0.7f, 0.38f}, {0.3f, 0.38f}}, Rgb(0x2133A0));
    p.RoundedBox({0.14f, 0.34f}, {0.86f, 0.42f}, 0.04f, Rgb(0x2133A0));
    p.Polygon(StarPoints({0.5f, 0.24f}, 0.08f, 0.035f), kGold);
    p.Circle({0.44f, 0.5f}, 0.025f, kOutline);
    p.Circle({0.56f, 0.5f}, 0.025f, kOutline);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("heroWizard", PaintHeroWizard);

}  // namespace

}  // namespace wg::icons
