#pragma once

#include <string_view>

#include "engine/ui/Image.h"

namespace wg {

// The pictures of weapon cards: a built-in icon named by the content, tinted
// in the weapon's colour.
class WeaponIcons {
public:
    static Picture PictureOf(std::string_view image);
};

}  // namespace wg
