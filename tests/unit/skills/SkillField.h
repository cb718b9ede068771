#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/audio/AudioManager.h"
#include "game/content/ContentLoader.h"
#include "game/enemies/EnemyController.h"
#include "game/skills/SkillContentReader.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillParent.h"
#include "game/skills/SkillPrefabs.h"
#include "game/weapons/Modifiers.h"
#include "game/weapons/ParentConstraint.h"
#include "game/weapons/WeaponCatalog.h"
#include "game/weapons/WeaponTypeParent.h"
#include "unit/content/ContentFixture.h"
#include "unit/hero/HeroField.h"
#include "unit/weapons/WeaponFixture.h"

namespace wg::test {

// An enemy that keeps the hits it is handed, with the game time of each.
class RecordingEnemy : public EnemyController {
public:
    struct Hit {
        float force, upForce, damage;
        double at;
    };
    std::vector<Hit> hits;
    void GetHit(float force, float upForce, float damage) override {
        hits.push_back({force, upForce, damage, runtime().clock().gameTime});
    }
};

// The hero's field with the skills of a private copy of the shipped content,
// their objects following the hero as in a battle, and the scene's audio.
// Skill values are edited in the copy before a skill is made.
struct SkillField : HeroField {
    explicit SkillField(float step = 0.02f) : HeroField(step) {
        Modifiers::Reset();
        Make();
        audio = AudioManager::Create(runner.runtime());
        skillsRoot = runner.runtime().CreateObject("Skills");
        skillsRoot->AddComponent<ParentConstraint>()->AddSource(hero->transform(), 1.0f);
        runner.Frames(1);
    }
    ~SkillField() { Modifiers::Reset(); }

    // Changes the skill of `heroId` in skills.json.
    void EditSkill(int heroId, const std::function<void(nlohmann::json&)>& change) {
        files.Edit("skills.json", [&](nlohmann::json& d) {
            for (auto& skill : d["skills"])
                if (skill["hero"] == heroId) change(skill);
        });
    }
    // The skill of `heroId` as the content has it now, made on the field.
    template <class T = SkillParent>
    T* Skill(int heroId) {
        content = ContentLoader::Load(files.root());
        const auto& data = SkillContentReader::Find(*content)->byHero.at(static_cast<std::size_t>(heroId));
        SkillParent* skill = SkillPrefabs::Make(*skillsRoot, *data);
        runner.Frames(1);
        return dynamic_cast<T*>(skill);
    }

    // A body where an enemy's would be, `at` from the hero.
    RecordingEnemy* Enemy(const glm::vec3& at) {
        GameObject* o = runner.runtime().CreateObject("Enemy");
        o->transform().SetPosition(hero->transform().position() + at);
        o->AddComponent<Rigidbody>()->SetUseGravity(false);
        o->AddComponent<SphereCollider>(0.5f)->SetCenter({0.0f, 0.8f, 0.0f});
        return o->AddComponent<RecordingEnemy>();
    }

    // The hero's starting weapon: a swing of period 1 s, at level 1.
    WeaponTypeParent* BaseWeapon() {
        prototypes.push_back(WeaponCatalog::MakePrototype(WeaponFixture::Kind("sword", "melee")));
        auto* type =
            runner.runtime().Instantiate(prototypes.back()->prefab)->GetComponent<WeaponTypeParent>();
        type->SetAsBase();
        runner.Frames(1);
        return type;
    }

    // How many times the clip of that name has been played.
    int Plays(const std::string& clip) {
        auto& record = dynamic_cast<NullAudioBackend&>(runner.runtime().system<AudioSystem>().backend());
        int n = 0;
        for (const PlayRecord& p : record.played) n += p.clip == clip ? 1 : 0;
        return n;
    }

    ContentCopy files;
    std::shared_ptr<const GameContent> content;
    AudioManager* audio = nullptr;
    GameObject* skillsRoot = nullptr;
    std::vector<std::unique_ptr<WeaponTypeParent>> prototypes;
};

}  // namespace wg::test
