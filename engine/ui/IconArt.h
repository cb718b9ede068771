#pragma once

#include "engine/ui/Icon.h"
#include "engine/ui/IconPainter.h"

namespace wg {

// Paints one built-in icon over the whole painter.
void PaintIcon(Icon icon, IconPainter& painter);

}  // namespace wg
