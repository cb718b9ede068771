// A speaker crossed out.
#include "game/ui/icons/IconShapes.h"

namespace wg::icons {

namespace {

void PaintSoundOff(IconPainter& p) {
    Speaker(p);
    // Both strokes join opposite corners of one box, so they cross at its centre, (0.75, 0.5),
    // beside the speaker.
    p.Line({0.62f, 0.36f}, {0.88f, 0.64f}, 0.09f, kWhite);
    p.Line({0.88f, 0.36f}, {0.62f, 0.64f}, 0.09f, kWhite);
}

[[maybe_unused]] const Icon kIcon = IconRegistry::Add("soundOff", PaintSoundOff);

}  // namespace

}  // namespace wg::icons
