#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Icon.h"
#include "engine/ui/IconPainter.h"

namespace wg {

// Paints one picture over the whole painter (unit coordinates, y down).
using IconDrawing = void (*)(IconPainter& painter);

// Every picture of the program by name, each with its drawing. A picture is
// registered from its own file by a namespace-scope initialiser, before main, so
// the interface atlas (UiResources, baked on first use) holds every one:
//
//     [[maybe_unused]] const Icon kCoin = IconRegistry::Add("coin", PaintCoin);
//
// `tint` is the colour the picture is shown in where it is shown by name alone
// (Picture::Named: the weapon cards and the owned-items row).
class IconRegistry {
public:
    static Icon Add(std::string_view name, IconDrawing drawing, glm::vec4 tint = glm::vec4(1.0f));
    // The picture of that name, or no picture.
    static Icon Find(std::string_view name);

    // Every registered picture, in name order.
    static std::vector<Icon> All();
    static void Paint(Icon icon, IconPainter& painter);
    static glm::vec4 TintOf(Icon icon);
    static std::string_view NameOf(Icon icon);
    // The largest id handed out so far.
    static std::uint16_t MaxId();
};

}  // namespace wg
