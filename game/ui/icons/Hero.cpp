// A head and shoulders: the hero.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintHero(IconPainter& p) {
    p.Circle({0.5f, 0.3f}, 0.2f, kWhite);
    p.RoundedBox({0.2f, 0.54f}, {0.8f, 1.0f}, 0.2f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("hero", PaintHero);

}  // namespace

}  // namespace wg::icons
