#include "game/weapons/WeaponPrefabs.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/weapons/AxeCollider.h"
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

void BuildMelee(GameObject& levelObject, const WeaponKindData& data, int level) {
    Runtime& rt = levelObject.runtime();
    auto* melee = levelObject.AddComponent<WeaponMelee>();
    ApplyLevelValues(*melee, data, level);
    // Until the engine's trigger colliders are in, a bare component stands for the hit zone.
    melee->_mainCollider = levelObject.AddComponent<Component>();
    // Child 0: the swing's visual, hidden until a swing shows it.
    rt.CreateObject("Swing", &levelObject)->SetActive(false);
}

void BuildAxe(GameObject& levelObject, const WeaponKindData& data, int level) {
    Runtime& rt = levelObject.runtime();
    auto* axe = levelObject.AddComponent<WeaponAxe>();
    ApplyLevelValues(*axe, data, level);
    GameObject* son = rt.CreateObject("ThrownAxe", &levelObject);
    GameObject* blade = rt.CreateObject("Blade", son);
    blade->AddComponent<AxeCollider>();
    axe->son = son;
}

void BuildShield(GameObject& levelObject, const WeaponKindData& data, int level) {
    Runtime& rt = levelObject.runtime();
    auto* shield = levelObject.AddComponent<WeaponShield>();
    ApplyLevelValues(*shield, data, level);
    shield->_mainCollider = levelObject.AddComponent<Component>();
    shield->_particle = rt.CreateObject("ShieldBubble", &levelObject);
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
