/*
 * Makes parts orbit the hero by turning the object they hang from. BuildOrbit spaces the blades on
 * a level object and points each one's TriggerEnter at the weapon. After that the blades keep
 * their local places: at each tick UpdateLogic calls Rotate, which turns the type object above
 * them. WeaponRotateSwords reuses BuildOrbit and OrbitFields with its own look.
 */
#include "game/weapons/WeaponRotate.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "game/content/JsonNode.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/TriggerEnter.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponPrefabs.h"

namespace wg {

namespace {

// Steel blades with a glowing cyan edge.
void BladeLook(GameObject& blade) {
    Material steel;
    steel.color = Rgb(0xC9D6E3);
    WeaponPrefabs::Part(blade, "Steel", PrimitiveShape::Box, {0.0f, 0.0f, 0.0f}, {0.5f, 0.08f, 0.9f}, steel);
    WeaponPrefabs::Part(blade, "Edge", PrimitiveShape::Box, {0.0f, 0.0f, 0.5f}, {0.62f, 0.1f, 0.22f},
                        WeaponPrefabs::Glow(Rgb(0x3FE0FF)));
}

void Build(GameObject& levelObject, const WeaponKindData& type, int level) {
    auto* blades = levelObject.AddComponent<WeaponRotate>();
    WeaponRotate::BuildOrbit(levelObject, *blades, type, level, BladeLook);
}

// keepsItsTurn makes BuildType switch off followRotation, so the hero's rotation does not override
// the turn that Rotate builds up.
[[maybe_unused]] const bool kRegistered = WeaponKinds::Add({
    .name = "blades",
    .build = Build,
    .fields = {"blades", "orbit"},
    .readFields = OrbitFields::Read,
    .keepsItsTurn = true,
});

}  // namespace

std::any OrbitFields::Read(const JsonNode& level) {
    return OrbitFields{level.Field("blades").Int(1, 12), level.Field("orbit").PositiveFloat()};
}

void WeaponRotate::BuildOrbit(GameObject& levelObject, WeaponRotate& weapon, const WeaponKindData& type,
                              int level, const std::function<void(GameObject& part)>& look) {
    WeaponPrefabs::ApplyLevelValues(weapon, type, level);
    const WeaponLevelData& values = WeaponPrefabs::LevelValues(type, level);
    const auto orbit = WeaponPrefabs::KindFields<OrbitFields>(values.kindFields);
    for (int i = 0; i < orbit.blades; ++i) {
        // Three blades stand at 0, 120 and 240 degrees, with 0 on the +z axis.
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(orbit.blades);
        const float a = glm::radians(degrees);
        GameObject* part = levelObject.runtime().CreateObject("Blade " + std::to_string(i + 1), &levelObject);
        part->transform().SetLocalPosition(
            {orbit.orbit * stable::Sin(a), 0.9f, orbit.orbit * stable::Cos(a)});
        part->transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
        // Here reach is the radius of a single blade's sphere; the distance from the hero is
        // orbit.
        part->AddComponent<SphereCollider>(values.reach)->SetTrigger(true);
        part->AddComponent<TriggerEnter>()->wp = &weapon;
        look(*part);
    }
}

float WeaponRotate::StepDegrees() const {
    // With rotateSpeed 3, multiplRotation 1.2 and a modifier of 1 the step is 3.6 degrees, so a
    // full turn takes 100 ticks.
    return rotateSpeed * Modifiers::multiplRotation * weapMultiplRotationModif;
}

void WeaponRotate::Rotate() {
    // Per tick, not per second: the turn is the same at any frame rate.
    const glm::vec3 e = transform().eulerAngles();
    // The angles are read from the level object but written to its parent. That works because
    // BuildOrbit gives the level object no turn of its own, so both share one yaw.
    Transform& turned = _parent ? *_parent : transform();
    turned.SetEulerAngles({e.x, e.y + StepDegrees(), e.z});
}

}  // namespace wg
