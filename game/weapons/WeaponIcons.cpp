/*
 * Turns the image name of a card into a picture with a tint chosen by icon.
 */
#include "game/weapons/WeaponIcons.h"

#include "engine/render/Color.h"

namespace wg {

Picture WeaponIcons::PictureOf(std::string_view image) {
    Picture picture{IconFromName(image)};
    switch (picture.icon) {
        case Icon::Sword:
            picture.tint = Rgb(0xDDE6F5);
            break;
        case Icon::Axe:
            picture.tint = Rgb(0xF2B35B);
            break;
        case Icon::Shield:
            picture.tint = Rgb(0x7FC8FF);
            break;
        // Other icons keep the tint a Picture starts with.
        default:
            break;
    }
    return picture;
}

}  // namespace wg
