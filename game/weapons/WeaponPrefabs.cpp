#include "game/weapons/WeaponPrefabs.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/AxeCollider.h"
#include "game/weapons/AxeFlight.h"
#include "game/weapons/WeaponAxe.h"
#include "game/weapons/WeaponKindData.h"
#include "game/weapons/WeaponMelee.h"
#include "game/weapons/WeaponShield.h"
#include "game/weapons/WeaponTypeParent.h"

namespace wg {

namespace {

void ApplyLevelValues(WeaponParent& weapon, const WeaponKindData& data, int level) {
    const WeaponLevelData& v = data.levels[static_cast<size_t>(level - 1)];
    weapon._activeItemSO = data.levelTable.get();
    weapon.level = static_cast<float>(level);
    weapon._hitForce = v.hitForce;
    weapon._upForce = v.upForce;
    weapon._damage = v.damage;
    weapon._attackAudio = v.attackAudio;
    weapon.frequency = v.frequency;
    weapon.rotateSpeed = v.rotateSpeed;
    weapon.slowEffect = v.slowEffect;
    weapon.flySpeed = v.flySpeed;
}

// The hit zone: a trigger sphere around the level object, the hero's height up.
SphereCollider* HitZone(GameObject& object, float radius) {
    auto* zone = object.AddComponent<SphereCollider>(radius);
    zone->SetCenter({0.0f, 0.8f, 0.0f});
    zone->SetTrigger(true);
    return zone;
}

GameObject* Part(GameObject& parent, const char* name, PrimitiveShape shape, const glm::vec3& position,
                 const glm::vec3& size, const Material& material) {
    GameObject* o = parent.runtime().CreateObject(name, &parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(size);
    o->AddComponent<MeshRenderer>(shape, material);
    return o;
}

Material Glow(glm::vec4 color) {
    Material m;
    m.color = color;
    m.emissive = glm::vec3(color) * 0.6f;
    m.unlit = true;
    m.transparent = color.w < 1.0f;
    return m;
}

void BuildMelee(GameObject& levelObject, const WeaponKindData& data, int level) {
    Runtime& rt = levelObject.runtime();
    auto* melee = levelObject.AddComponent<WeaponMelee>();
    ApplyLevelValues(*melee, data, level);
    melee->_mainCollider = HitZone(levelObject, data.levels[static_cast<size_t>(level - 1)].reach);
    // Child 0: the swing's visual, a flat bright ring at the zone's edge, hidden until a swing shows it.
    GameObject* swing = rt.CreateObject("Swing", &levelObject);
    const float r = data.levels[static_cast<size_t>(level - 1)].reach;
    Part(*swing, "Arc", PrimitiveShape::Cylinder, {0.0f, 0.8f, 0.0f}, {2.0f * r, 0.05f, 2.0f * r},
         Glow(Rgb(0xFFF4C2, 0.45f)));
    swing->SetActive(false);
}

void BuildAxe(GameObject& levelObject, const WeaponKindData& data, int level) {
    Runtime& rt = levelObject.runtime();
    auto* axe = levelObject.AddComponent<WeaponAxe>();
    ApplyLevelValues(*axe, data, level);
    GameObject* son = rt.CreateObject("ThrownAxe", &levelObject);
    son->AddComponent<AxeFlight>();
    Material wood;
    wood.color = Rgb(0x8A5A2B);
    Material steel;
    steel.color = Rgb(0xD9DEE6);
    GameObject* blade = rt.CreateObject("Blade", son);
    blade->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    Part(*blade, "Handle", PrimitiveShape::Box, {0.0f, 0.0f, 0.0f}, {0.12f, 0.12f, 1.0f}, wood);
    Part(*blade, "Head", PrimitiveShape::Box, {0.0f, 0.0f, 0.45f}, {0.7f, 0.1f, 0.35f}, steel);
    auto* edge = blade->AddComponent<SphereCollider>(data.levels[static_cast<size_t>(level - 1)].reach);
    edge->SetTrigger(true);
    blade->AddComponent<AxeCollider>();
    axe->son = son;
}

void BuildShield(GameObject& levelObject, const WeaponKindData& data, int level) {
    Runtime& rt = levelObject.runtime();
    auto* shield = levelObject.AddComponent<WeaponShield>();
    ApplyLevelValues(*shield, data, level);
    const float r = data.levels[static_cast<size_t>(level - 1)].reach;
    shield->_mainCollider = HitZone(levelObject, r);
    shield->_particle = rt.CreateObject("ShieldBubble", &levelObject);
    Part(*shield->_particle, "Bubble", PrimitiveShape::Sphere, {0.0f, 0.9f, 0.0f}, glm::vec3(2.0f * r),
         Glow(Rgb(0x7FC8FF, 0.3f)));
}

}  // namespace

Template WeaponPrefabs::TypeTemplate(std::shared_ptr<const WeaponKindData> data, const WeaponTypeParent* prototype) {
    Template t;
    t.name = data->id;
    t.build = [data, prototype](GameObject& root) { BuildType(root, *data, prototype); };
    return t;
}

void WeaponPrefabs::BuildType(GameObject& root, const WeaponKindData& data, const WeaponTypeParent* prototype) {
    Runtime& rt = root.runtime();
    auto* type = root.AddComponent<WeaponTypeParent>();
    type->id = data.id;
    type->active = data.active;
    type->source = prototype;
    for (const auto& level : data.levels) type->weaponsLevels.push_back(level.info);
    GameObject* levels[3];
    for (int i = 0; i < 3; ++i) {
        levels[i] = rt.CreateObject("Level " + std::to_string(i + 1), &root);
        switch (data.kind) {
            case WeaponKind::Melee:
                BuildMelee(*levels[i], data, i + 1);
                break;
            case WeaponKind::Axe:
                BuildAxe(*levels[i], data, i + 1);
                break;
            case WeaponKind::Shield:
                BuildShield(*levels[i], data, i + 1);
                break;
        }
    }
    type->level1 = levels[0];
    type->level2 = levels[1];
    type->level3 = levels[2];
}

}  // namespace wg
