#include "game/world/FieldLook.h"

#include "engine/render/Color.h"

namespace wg {

FieldLook FieldLook::Of(int charter) {
    FieldLook look;
    if (charter == 1) {
        // Ice: a cool blue floor, darker than the snow-white crowd that walks it, under a
        // pale haze and a cold, high sun.
        look.ground = Rgb(0x7B9FB6);
        look.patches = glm::vec3(Rgb(0x98B9CC));
        look.sky = Rgb(0xCFE2EE);
        look.fogStart = 30.0f;
        look.fogEnd = 95.0f;
        look.light.direction = glm::normalize(glm::vec3(-0.35f, -1.0f, -0.45f));
        look.light.color = {0.85f, 0.89f, 0.96f};
        look.light.ambientSky = {0.46f, 0.52f, 0.62f};
        look.light.ambientGround = {0.36f, 0.4f, 0.48f};
        return look;
    }
    // Forest: warm grass in a green-gold haze under an afternoon sun.
    look.ground = Rgb(0x4E8A3B);
    look.patches = glm::vec3(Rgb(0x3F7532));
    look.sky = Rgb(0xB9D9B0);
    look.fogStart = 35.0f;
    look.fogEnd = 110.0f;
    look.light.direction = glm::normalize(glm::vec3(-0.45f, -1.0f, -0.3f));
    look.light.color = {0.95f, 0.9f, 0.78f};
    look.light.ambientSky = {0.46f, 0.52f, 0.58f};
    look.light.ambientGround = {0.34f, 0.34f, 0.22f};
    return look;
}

}  // namespace wg
