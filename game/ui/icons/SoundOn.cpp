// A speaker with two sound waves.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSoundOn(IconPainter& p) {
    Speaker(p);
    p.Arc({0.5f, 0.5f}, 0.24f, 0.07f, -0.9f, 0.9f, kWhite);
    p.Arc({0.5f, 0.5f}, 0.4f, 0.07f, -0.9f, 0.9f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("soundOn", PaintSoundOn);

}  // namespace

}  // namespace wg::icons
