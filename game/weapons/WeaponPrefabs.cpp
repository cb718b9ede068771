/*
 * Assembles weapon types out of game objects and supplies the pieces their kinds share.
 * TypeTemplate wraps BuildType for later use; BuildType makes the type object with three level
 * children and hands each child to the kind's build function. Such a function in turn calls back
 * here for level values, hit zones and visible parts. The primitive shapes are made through Part,
 * and the glowing ones take their material from Glow.
 */
#include "game/weapons/WeaponPrefabs.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/StableMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/ParentConstraint.h"
#include "game/weapons/WeaponKind.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponParent.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

Template WeaponPrefabs::TypeTemplate(std::shared_ptr<const WeaponKindData> data,
                                     const WeaponTypeParent* prototype) {
    Template t;
    t.name = data->id;
    // The lambda shares ownership of the data, so the record lives as long as the template. The
    // prototype is a bare pointer and has to be kept alive elsewhere.
    t.build = [data, prototype](GameObject& root) { BuildType(root, *data, prototype); };
    return t;
}

void WeaponPrefabs::BuildType(GameObject& root, const WeaponKindData& data,
                              const WeaponTypeParent* prototype) {
    Runtime& rt = root.runtime();
    auto* type = root.AddComponent<WeaponTypeParent>();
    type->id = data.id;
    type->active = data.active;
    type->source = prototype;
    for (const auto& level : data.levels) type->weaponsLevels.push_back(level.info);
    // The battle gives it the hero as its source (WeaponsManager).
    root.AddComponent<ParentConstraint>()->followRotation = !(data.kind && data.kind->keepsItsTurn);
    GameObject* levels[3];
    // Created in level order, since WeaponParent::Init derives the level from the child's position
    // under the root. A type without a builder still gets its three empty objects.
    for (int i = 0; i < 3; ++i) {
        levels[i] = rt.CreateObject("Level " + std::to_string(i + 1), &root);
        if (data.kind && data.kind->build) data.kind->build(*levels[i], data, i + 1);
    }
    type->level1 = levels[0];
    type->level2 = levels[1];
    type->level3 = levels[2];
}

const WeaponLevelData& WeaponPrefabs::LevelValues(const WeaponKindData& data, int level) {
    // Level 1 is index 0; a level of 0 would wrap round to a huge unsigned index.
    return data.levels[static_cast<std::size_t>(level - 1)];
}

void WeaponPrefabs::ApplyLevelValues(WeaponParent& weapon, const WeaponKindData& data, int level) {
    const WeaponLevelData& v = LevelValues(data, level);
    // A borrowed pointer: the weapon does not keep the table alive.
    weapon._activeItemSO = data.levelTable.get();
    weapon.level = static_cast<float>(level);
    // Plain assignments, whereas WeaponParent::InitChars adds to several of these fields, so
    // running this afterwards would wipe out the table's row.
    weapon._hitForce = v.hitForce;
    weapon._upForce = v.upForce;
    weapon._damage = v.damage;
    weapon._attackAudio = v.attackAudio;
    weapon.frequency = v.frequency;
    weapon.rotateSpeed = v.rotateSpeed;
    weapon.slowEffect = v.slowEffect;
    weapon.flySpeed = v.flySpeed;
}

SphereCollider* WeaponPrefabs::HitZone(GameObject& object, float radius) {
    auto* zone = object.AddComponent<SphereCollider>(radius);
    zone->SetCenter({0.0f, 0.8f, 0.0f});
    zone->SetTrigger(true);
    return zone;
}

GameObject* WeaponPrefabs::Part(GameObject& parent, const char* name, PrimitiveShape shape,
                                const glm::vec3& position, const glm::vec3& size, const Material& material) {
    GameObject* o = parent.runtime().CreateObject(name, &parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(size);
    o->AddComponent<MeshRenderer>(shape, material);
    return o;
}

GameObject* WeaponPrefabs::Disc(GameObject& parent, const char* name, float radius, float height,
                                glm::vec4 color) {
    return Part(parent, name, PrimitiveShape::Cylinder, {0.0f, height, 0.0f},
                {2.0f * radius, 0.04f, 2.0f * radius}, Glow(color));
}

// With radius 2 and 24 dashes, each share of the circle is about 0.52 long and each dash about
// 0.34.
GameObject* WeaponPrefabs::Ring(GameObject& parent, const char* name, float radius, float height,
                                glm::vec4 color, int dashes) {
    GameObject* ring = parent.runtime().CreateObject(name, &parent);
    const Material glow = Glow(color);
    // Each dash covers about two thirds of its share of the circle.
    const float length = 2.0f * glm::pi<float>() * radius / static_cast<float>(dashes) * 0.65f;
    for (int i = 0; i < dashes; ++i) {
        // With 24 dashes, i = 6 gives 90 degrees, which is x = radius, z = 0. The same angle used
        // as yaw lays the dash's long side along the circle.
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(dashes);
        const float a = glm::radians(degrees);
        GameObject* dash =
            Part(*ring, "Dash", PrimitiveShape::Box,
                 {radius * stable::Sin(a), height, radius * stable::Cos(a)}, {length, 0.06f, 0.14f}, glow);
        dash->transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
    }
    return ring;
}

ParticleSystem* WeaponPrefabs::Sparks(GameObject& parent, const char* name, glm::vec4 color, int count) {
    GameObject* o = parent.runtime().CreateObject(name, &parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->duration = 0.3f;
    ps->bursts = {{0.0f, count}};
    ps->lifetime = {0.25f, 0.5f};
    ps->speed = {2.0f, 5.0f};
    ps->size = {0.15f, 0.3f};
    ps->startColor = color;
    // Halfway to white in all four channels, so a translucent colour gains alpha too.
    ps->startColorAlt = glm::mix(color, glm::vec4(1.0f), 0.5f);
    ps->upwardBias = 0.6f;
    // Leaves room for four bursts: a count of 10 allows 40 particles.
    ps->maxParticles = 4 * count;
    return ps;
}

Material WeaponPrefabs::Glow(glm::vec4 color) {
    Material m;
    m.color = color;
    m.emissive = glm::vec3(color) * 0.6f;
    m.unlit = true;
    // Full alpha stays opaque; the melee ring's 0.45 is drawn see-through.
    m.transparent = color.w < 1.0f;
    return m;
}

}  // namespace wg
