/*
 * Builds hero figures out of primitive shapes, chosen by the name of a look. A table pairs each
 * name with a builder function, and Find and Names read that table. A builder adds trunk, head,
 * arms and legs to the model's object, then hangs smaller parts on the one they belong to, and
 * calls HeldWeapon to put the weapon on the right arm. Builders read the colour, accent and weapon
 * name from the model, so these must be set before one runs.
 */
#include "game/hero/HeroLooks.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/HeroModel.h"

namespace wg {

namespace {

using S = PrimitiveShape;

const glm::vec4 kSkin = Rgb(0xF1C27D);
const glm::vec4 kDark = Rgb(0x2B2622);
const glm::vec4 kSteel = Rgb(0xC8CED6);
const glm::vec4 kIron = Rgb(0x7D838F);
const glm::vec4 kGold = Rgb(0xE0A82E);
const glm::vec4 kWood = Rgb(0x7A4A24);
const glm::vec4 kBone = Rgb(0xEDE8D5);
const glm::vec4 kLeather = Rgb(0x4A2E1A);

// Makes the part give off its own colour scaled by strength; the conversion to vec3 drops the
// alpha.
void Glow(HeroModel::Part& part, float strength) {
    part.renderer->material.emissive = glm::vec3(part.color) * strength;
}

// Wide and horned: fur over the shoulders, a beard, thick bare arms.
void Barbarian(HeroModel& model) {
    GameObject& m = model.gameObject();
    HeroModel::Part& trunk = model.AddPart(m, "Body", S::Capsule, {0, 0.9f, 0}, {0.9f, 0.92f, 0.62f},
                                           model.material().color, true);
    // A radius of 0.625 reaches just past the centre lines of the arms, 0.6 to either side.
    trunk.renderer->shadowDiameter = 1.25f;
    // Takes the object out before the next AddPart, so nothing below relies on the Part reference
    // staying valid.
    GameObject* body = trunk.object;
    // Positions count from the model's origin, even for parts hung on another: the belt's 0.7 is a
    // little below the trunk's centre at 0.9, not 0.7 above it.
    model.AddPart(*body, "Belt", S::Box, {0, 0.7f, 0}, {0.94f, 0.14f, 0.66f}, kLeather, false);
    model.AddPart(*body, "Buckle", S::Box, {0, 0.7f, 0.32f}, {0.18f, 0.12f, 0.04f}, kGold, false);
    model.AddPart(*body, "Fur", S::Sphere, {0, 1.44f, -0.02f}, {1.1f, 0.36f, 0.72f}, model.accent(), true);
    // Above the broad trunk, so his face and beard show.
    GameObject* head =
        model.AddPart(m, "Head", S::Sphere, {0, 1.88f, 0.06f}, glm::vec3(0.56f), kSkin, false).object;
    model.AddPart(*head, "Helmet", S::Sphere, {0, 2.02f, 0.04f}, {0.62f, 0.38f, 0.62f}, kIron, false);
    // The horns mirror each other: both x and the tilt change sign.
    model.AddPart(*head, "HornL", S::Cone, {-0.37f, 2.16f, 0.04f}, {0.14f, 0.44f, 0.14f}, kBone, false,
                  {0, 0, 42.0f});
    model.AddPart(*head, "HornR", S::Cone, {0.37f, 2.16f, 0.04f}, {0.14f, 0.44f, 0.14f}, kBone, false,
                  {0, 0, -42.0f});
    model.AddPart(*head, "EyeL", S::Sphere, {-0.11f, 1.9f, 0.31f}, glm::vec3(0.08f), kDark, false);
    model.AddPart(*head, "EyeR", S::Sphere, {0.11f, 1.9f, 0.31f}, glm::vec3(0.08f), kDark, false);
    model.AddPart(*head, "Beard", S::Box, {0, 1.7f, 0.3f}, {0.38f, 0.3f, 0.16f}, Rgb(0xC1561B), false);
    model.AddPart(m, "ArmL", S::Capsule, {-0.6f, 1.0f, 0}, {0.27f, 0.72f, 0.27f}, kSkin, false);
    GameObject* arm =
        model.AddPart(m, "ArmR", S::Capsule, {0.6f, 1.0f, 0}, {0.27f, 0.72f, 0.27f}, kSkin, false).object;
    HeroLooks::HeldWeapon(model, *arm, {0.6f, 0.98f, 0.0f});
    // Centred at 0.3 and 0.6 tall, the legs reach from the ground at y = 0 up into the trunk.
    model.AddPart(m, "LegL", S::Cylinder, {-0.21f, 0.3f, 0}, {0.27f, 0.6f, 0.27f}, Rgb(0x5B3A21), false);
    model.AddPart(m, "LegR", S::Cylinder, {0.21f, 0.3f, 0}, {0.27f, 0.6f, 0.27f}, Rgb(0x5B3A21), false);
}

// Thin and bony: a skull with a crown and glowing eyes, ribs over dark armour, a
// tattered cloak.
void Skeleton(HeroModel& model) {
    GameObject& m = model.gameObject();
    HeroModel::Part& trunk = model.AddPart(m, "Body", S::Capsule, {0, 1.0f, 0}, {0.58f, 1.0f, 0.42f},
                                           model.material().color, true);
    trunk.renderer->shadowDiameter = 0.9f;
    GameObject* body = trunk.object;
    // Three ribs going down, at heights 1.14, 1.00 and 0.86, narrowing from 0.44 to 0.40 and 0.36.
    for (int i = 0; i < 3; ++i) {
        const float y = 1.14f - 0.14f * static_cast<float>(i);
        model.AddPart(*body, "Rib", S::Box, {0, y, 0.19f},
                      {0.44f - 0.04f * static_cast<float>(i), 0.05f, 0.06f}, kBone, false);
    }
    // The figure faces +z, so -0.24 puts the cloak just behind the trunk, whose back is at -0.21.
    model.AddPart(*body, "Cloak", S::Box, {0, 1.02f, -0.24f}, {0.62f, 1.1f, 0.05f}, model.accent(), true);
    GameObject* head =
        model.AddPart(m, "Head", S::Sphere, {0, 1.76f, 0}, {0.5f, 0.52f, 0.5f}, kBone, false).object;
    model.AddPart(*head, "Jaw", S::Box, {0, 1.55f, 0.06f}, {0.3f, 0.12f, 0.3f}, kBone, false);
    for (const float x : {-0.11f, 0.11f})
        Glow(model.AddPart(*head, x < 0 ? "EyeL" : "EyeR", S::Sphere, {x, 1.8f, 0.2f}, glm::vec3(0.13f),
                           Rgb(0x7CFF9A), false),
             0.9f);
    model.AddPart(*head, "Crown", S::Cylinder, {0, 2.02f, 0}, {0.38f, 0.12f, 0.38f}, kGold, false);
    // The crown's top is at 2.08 and the spikes start at 2.07, so they leave no gap.
    for (const float x : {-0.12f, 0.0f, 0.12f})
        model.AddPart(*head, "Spike", S::Cone, {x, 2.15f, 0.1f}, {0.08f, 0.16f, 0.08f}, kGold, false);
    model.AddPart(m, "ArmL", S::Cylinder, {-0.42f, 1.02f, 0}, {0.13f, 0.7f, 0.13f}, kBone, false);
    GameObject* arm =
        model.AddPart(m, "ArmR", S::Cylinder, {0.42f, 1.02f, 0}, {0.13f, 0.7f, 0.13f}, kBone, false).object;
    HeroLooks::HeldWeapon(model, *arm, {0.42f, 1.0f, 0.0f});
    model.AddPart(m, "LegL", S::Cylinder, {-0.15f, 0.3f, 0}, {0.14f, 0.6f, 0.14f}, kBone, false);
    model.AddPart(m, "LegR", S::Cylinder, {0.15f, 0.3f, 0}, {0.14f, 0.6f, 0.14f}, kBone, false);
}

// Tall and robed: a pointed hat with a wide brim, a white beard, a staff with a
// glowing orb in the other hand.
void Wizard(HeroModel& model) {
    GameObject& m = model.gameObject();
    const glm::vec4 robe = model.material().color;
    HeroModel::Part& trunk =
        model.AddPart(m, "Body", S::Capsule, {0, 1.02f, 0}, {0.64f, 1.1f, 0.5f}, robe, true);
    trunk.renderer->shadowDiameter = 1.1f;
    GameObject* body = trunk.object;
    // Spans from the ground to y = 1, covering the height of the legs and overlapping the trunk.
    model.AddPart(*body, "Skirt", S::Cone, {0, 0.5f, 0}, {0.95f, 1.0f, 0.95f}, robe, true);
    model.AddPart(*body, "Sash", S::Box, {0, 0.92f, 0}, {0.66f, 0.1f, 0.52f}, kGold, false);
    GameObject* head =
        model.AddPart(m, "Head", S::Sphere, {0, 1.8f, 0}, glm::vec3(0.46f), kSkin, false).object;
    model.AddPart(*head, "EyeL", S::Sphere, {-0.09f, 1.84f, 0.2f}, glm::vec3(0.07f), kDark, false);
    model.AddPart(*head, "EyeR", S::Sphere, {0.09f, 1.84f, 0.2f}, glm::vec3(0.07f), kDark, false);
    // Turned half over, so the cone's point hangs down.
    model.AddPart(*head, "Beard", S::Cone, {0, 1.5f, 0.16f}, {0.34f, 0.46f, 0.2f}, Rgb(0xF2F2F2), false,
                  {180.0f, 0, 0});
    model.AddPart(*head, "Brim", S::Cylinder, {0, 2.0f, 0}, {0.82f, 0.05f, 0.82f}, model.accent(), true);
    model.AddPart(*head, "Hat", S::Cone, {0, 2.38f, 0}, {0.5f, 0.78f, 0.5f}, model.accent(), true,
                  {-8.0f, 0, 0});
    Glow(model.AddPart(*head, "Star", S::Sphere, {0, 2.24f, 0.2f}, glm::vec3(0.1f), kGold, false), 0.6f);
    GameObject* left =
        model.AddPart(m, "ArmL", S::Capsule, {-0.46f, 1.05f, 0}, {0.23f, 0.7f, 0.23f}, robe, false).object;
    // The staff ends at 2.20 and the orb is centred at 2.22, so it sits on the tip. Both hang on
    // the left arm and stay with it.
    model.AddPart(*left, "Staff", S::Cylinder, {-0.5f, 1.25f, 0.16f}, {0.07f, 1.9f, 0.07f}, kWood, false);
    Glow(
        model.AddPart(*left, "Orb", S::Sphere, {-0.5f, 2.22f, 0.16f}, glm::vec3(0.24f), Rgb(0x6FE3FF), false),
        0.8f);
    GameObject* arm =
        model.AddPart(m, "ArmR", S::Capsule, {0.46f, 1.05f, 0}, {0.23f, 0.7f, 0.23f}, robe, false).object;
    HeroLooks::HeldWeapon(model, *arm, {0.46f, 1.0f, 0.0f});
    model.AddPart(m, "LegL", S::Cylinder, {-0.16f, 0.3f, 0}, {0.2f, 0.6f, 0.2f}, kDark, false);
    model.AddPart(m, "LegR", S::Cylinder, {0.16f, 0.3f, 0}, {0.2f, 0.6f, 0.2f}, kDark, false);
}

// The static array is built on the first call and lasts until the program ends, so pointers from
// Find stay good. The knight has no builder here, so a caller must test for null before calling
// one. A new look also needs the array size raised.
const std::array<HeroLook, 4>& Looks() {
    static const std::array<HeroLook, 4> looks = {{
        {"barbarian", Barbarian},
        {"knight", nullptr},  // HeroModel's own
        {"skeleton", Skeleton},
        {"wizard", Wizard},
    }};
    return looks;
}

}  // namespace

// Matches the exact spelling, capitals included, and gives null for an unknown name, which
// ReadModel uses to reject it.
const HeroLook* HeroLooks::Find(std::string_view name) {
    for (const HeroLook& look : Looks())
        if (look.name == name) return &look;
    return nullptr;
}

std::vector<std::string> HeroLooks::Names() {
    std::vector<std::string> names;
    for (const HeroLook& look : Looks()) names.push_back(look.name);
    return names;
}

// Places the weapon relative to the hand point and forward along +z: the sword, 0.8 long and
// centred 0.45 ahead, runs from 0.05 to 0.85. Each branch names its main piece "Weapon", whatever
// its shape.
void HeroLooks::HeldWeapon(HeroModel& model, GameObject& arm, const glm::vec3& hand) {
    const std::string& weapon = model.heldWeapon();
    if (weapon == "sword") {
        model.AddPart(arm, "Weapon", S::Box, hand + glm::vec3(0, 0, 0.45f), {0.08f, 0.08f, 0.8f}, kSteel,
                      false);
    } else if (weapon == "axe") {
        model.AddPart(arm, "Weapon", S::Box, hand + glm::vec3(0, 0, 0.38f), {0.08f, 0.08f, 0.82f}, kWood,
                      false);
        model.AddPart(arm, "AxeHead", S::Box, hand + glm::vec3(0, 0.1f, 0.7f), {0.07f, 0.4f, 0.26f}, kSteel,
                      false);
    } else if (weapon == "shield") {
        // Flattened toward the front: a round shield on the forearm.
        model.AddPart(arm, "Weapon", S::Sphere, hand + glm::vec3(0.06f, 0.12f, 0.22f), {0.62f, 0.62f, 0.1f},
                      Rgb(0x8A5A2B), false);
        model.AddPart(arm, "Boss", S::Sphere, hand + glm::vec3(0.06f, 0.12f, 0.28f), glm::vec3(0.18f), kSteel,
                      false);
    } else {
        // Any other weapon name, an empty one too, gets this short rod; it ends 0.52 ahead of the
        // hand, inside the glowing tip centred at 0.54.
        model.AddPart(arm, "Weapon", S::Box, hand + glm::vec3(0, 0, 0.26f), {0.05f, 0.05f, 0.52f}, kDark,
                      false);
        Glow(model.AddPart(arm, "Tip", S::Sphere, hand + glm::vec3(0, 0, 0.54f), glm::vec3(0.14f),
                           Rgb(0xFFE680), false),
             0.8f);
    }
}

}  // namespace wg
