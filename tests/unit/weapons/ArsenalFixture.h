#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ContentRegistry.h"
#include "game/content/JsonNode.h"
#include "game/core/EnemySO.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/hero/PlayerMoveController.h"
#include "game/weapons/WeaponContentReader.h"
#include "game/weapons/WeaponKindData.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg::test {

// An enemy that keeps the hits it is handed instead of acting on them: the
// knock-back hit and the plain damage one apart.
class TargetEnemy : public EnemyController {
public:
    struct Hit {
        float force, upForce, damage;
        bool pushes;
    };
    std::vector<Hit> hits;
    void GetHit(float force, float upForce, float damage) override {
        hits.push_back({force, upForce, damage, true});
    }
    void GetHit(float damage) override { hits.push_back({0.0f, 0.0f, damage, false}); }
};

// The weapon fixture with what the arsenal's kinds meet in a battle: weapon
// types read from JSON as the content reader reads them, the hero, a spawner
// that only keeps the list of enemies that may be aimed at, and enemies with a
// body and a capsule as the battle's have.
struct ArsenalFixture : WeaponFixture {
    using json = nlohmann::json;

    ArsenalFixture() {
        Runtime& rt = runner.runtime();
        hero = rt.CreateObject("Player")->AddComponent<PlayerMoveController>();
        hero->gameObject().tag = "Player";
        // Created, then switched off before its first frame: the instance and its
        // lists, no pool, no spawning.
        GameObject* spawnerObject = rt.CreateObject("EnemySpawner");
        spawner = spawnerObject->AddComponent<EnemySpawner>();
        spawnerObject->SetActive(false);
        spawner->curEnemy = 10.0f;  // enough alive that every hit counts
    }

    // The shared values of a level; `extra` adds the kind's own.
    static json Level(float damage, float frequency, float reach, json extra = json::object()) {
        json level = {{"damage", damage},
                      {"hitForce", 2.0f},
                      {"upForce", 1.0f},
                      {"frequency", frequency},
                      {"rotateSpeed", 0.0f},
                      {"slowEffect", 0.0f},
                      {"flySpeed", 0.0f},
                      {"reach", reach},
                      {"attackAudio", "attack"},
                      {"name", "Level"},
                      {"descr", "A___card"},
                      {"image", "sword"},
                      {"level", 1}};
        for (const auto& [name, value] : extra.items()) level[name] = value;
        return level;
    }
    // A weapon entry of weapons.json whose three levels are `level`.
    static json Weapon(const std::string& id, const std::string& kind, const json& level) {
        return {{"id", id},
                {"kind", kind},
                {"active", true},
                {"levelTable", nullptr},
                {"levels", {level, level, level}}};
    }
    // The record the content reader makes of `entry`, alone in its file.
    static std::shared_ptr<const WeaponKindData> Read(const json& entry) {
        const json document = {{"availableWeapons", {entry["id"]}}, {"weapons", {entry}}};
        ContentRegistry registry;
        WeaponContentReader::Read(
            JsonNode(&document, std::make_shared<const std::string>("weapons.json"), ""), registry);
        registry.ResolveReferences();
        return registry.Find<WeaponKindData>("weapon", entry["id"].get<std::string>());
    }
    // A battle copy of `entry`, taken once (its level 1 active).
    WeaponTypeParent* Take(const json& entry, GameObject* parent = nullptr) {
        WeaponTypeParent* type = Copy(Prototype(Read(entry)), parent);
        type->Upgrade();
        return type;
    }

    // An enemy standing at `at` that weapons can touch at once: tagged, its
    // body awake and weightless, its capsule on.
    template <class Controller = TargetEnemy>
    Controller* Enemy(const glm::vec3& at, float speed = 4.0f) {
        GameObject* o = runner.runtime().CreateObject("Enemy");
        o->tag = "Enemy";
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetLinearDamping(50.0f);  // knock-backs barely move it: the test decides where it stands
        o->AddComponent<CapsuleCollider>(0.5f, 2.0f)->SetCenter({0.0f, 1.0f, 0.0f});
        auto* enemy = o->AddComponent<Controller>();
        enemy->enemyData = std::make_shared<const EnemySO>("target", 0, speed, 50.0f, 1.0f, nullptr, nullptr);
        runner.Frames(1);  // its first frame: the type is loaded
        // The pool's arrival (the enemy's own delay before it can be touched) is not the weapons' business.
        if (Collider* capsule = o->GetComponent<Collider>()) capsule->SetEnabled(true);
        body->WakeUp();
        return enemy;
    }
    // Makes the enemy one that may be aimed at.
    void Aimable(EnemyController* enemy) { spawner->canBeShootList.push_back(enemy); }

    PlayerMoveController* hero = nullptr;
    EnemySpawner* spawner = nullptr;
};

}  // namespace wg::test
